// SPDX-FileCopyrightText: 2026 The Orvessa Tarot developers
// SPDX-License-Identifier: GPL-3.0-or-later

// own
#include "fontsetup.h"

// fontconfig
#include <fontconfig/fontconfig.h>

// std
#include <stdexcept>
#include <string>

namespace {

// The family the card template letters in.
constexpr char Family[] = "EB Garamond";

constexpr char Rules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="font">
    <test name="family" compare="eq"><string>EB Garamond</string></test>
    <edit name="fontfeatures" mode="append"><string>lnum on</string></edit>
  </match>
</fontconfig>
)";

} // namespace

void FontSetup::apply()
{
    FcConfig *config = FcInitLoadConfigAndFonts();
    if (!config ||
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(Rules), FcTrue) ||
        !FcConfigSetCurrent(config)) {
        throw std::runtime_error("cannot set up fontconfig");
    }
    // The configuration stays current for the rest of the run.

    // Without the font fontconfig quietly substitutes another, and every
    // card's lettering would change without a word.
    FcPattern *pattern = FcNameParse(reinterpret_cast<const FcChar8 *>(Family));
    if (!pattern) {
        throw std::runtime_error("cannot ask fontconfig for " + std::string(Family));
    }
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    bool found = false;
    std::string got = "nothing";
    if (match) {
        FcChar8 *family = nullptr;
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &family) == FcResultMatch; ++i) {
            if (i == 0) {
                got = reinterpret_cast<const char *>(family);
            }
            if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8 *>(Family)) == 0) {
                found = true;
            }
        }
        FcPatternDestroy(match);
    }
    if (!found) {
        throw std::runtime_error(std::string(Family) + " is not installed (fontconfig offers " +
                                 got + ")");
    }
}
