#pragma once

// std
#include <filesystem>
#include <string>

// Assembles the SVG text of each picture from the source folder: card faces
// from the template and a subject fragment, the other pictures from their
// own files with the shared emblem pasted in.
class SourceComposer {
public:
    explicit SourceComposer(std::filesystem::path sourceDir);

    // The card template with the face's subject, number and name. A face
    // whose fragment does not exist yet gets an empty picture window.
    std::string card(int face, bool *hasSubject = nullptr) const;

    // A picture's own source with every "@EMBLEM@" replaced by the emblem
    // document, so that `<use href="#emblem"/>` finds it.
    std::string picture(const std::string &file) const;

    static std::string readFile(const std::filesystem::path &path);

private:
    std::string emblem() const;

    std::filesystem::path dir_;
};
