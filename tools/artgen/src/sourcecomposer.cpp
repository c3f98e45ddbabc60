// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "sourcecomposer.h"
#include "picturetable.h"

// std
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace {

// Replaces every occurrence; a placeholder that is missing is an error in
// the source, not something to skip quietly.
void substitute(std::string &text, const std::string &placeholder, const std::string &value,
                const std::string &what)
{
    std::size_t at = text.find(placeholder);
    if (at == std::string::npos) {
        throw std::runtime_error(what + ": no " + placeholder + " to replace");
    }
    while (at != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        at = text.find(placeholder, at + value.size());
    }
}

// A document pasted inside another must not bring its XML declaration.
std::string withoutDeclaration(std::string text)
{
    if (text.rfind("<?xml", 0) == 0) {
        const std::size_t end = text.find("?>");
        if (end != std::string::npos) {
            text.erase(0, end + 2);
        }
    }
    return text;
}

} // namespace

SourceComposer::SourceComposer(std::filesystem::path sourceDir) : m_dir(std::move(sourceDir)) {}

std::string SourceComposer::readFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path.string() + ": cannot read");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SourceComposer::emblem() const
{
    return withoutDeclaration(readFile(m_dir / "emblem.svg"));
}

std::string SourceComposer::card(int face) const
{
    std::string text = readFile(m_dir / "card-template.svg");
    char stem[8];
    std::snprintf(stem, sizeof stem, "%02d", face);
    const std::filesystem::path fragment = m_dir / "faces" / (std::string(stem) + ".svg");
    // Every face has its subject; a card drawn without one would be
    // committed as if it were finished.
    if (!std::filesystem::exists(fragment)) {
        throw std::runtime_error(fragment.string() + ": missing, so " + cardName(face) +
                                 " would have no subject");
    }
    const std::string subject = readFile(fragment);
    const std::string what = "card-template.svg";
    // The subject goes in last so that nothing inside a fragment is mistaken
    // for a placeholder.
    substitute(text, "@NUMBER@", cardNumeral(face), what);
    substitute(text, "@NAME@", cardName(face), what);
    substitute(text, "@SUBJECT@", subject, what);
    return text;
}

std::string SourceComposer::picture(const std::string &file) const
{
    std::string text = readFile(m_dir / file);
    if (text.find("@EMBLEM@") != std::string::npos) {
        substitute(text, "@EMBLEM@", emblem(), file);
    }
    return text;
}
