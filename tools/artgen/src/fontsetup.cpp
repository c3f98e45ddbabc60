// own
#include "fontsetup.h"

// fontconfig
#include <fontconfig/fontconfig.h>

// std
#include <stdexcept>

namespace {

constexpr char kRules[] = R"(<?xml version="1.0"?>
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
        !FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8 *>(kRules),
                                        FcTrue) ||
        !FcConfigSetCurrent(config))
        throw std::runtime_error("cannot set up fontconfig");
    // The configuration stays current for the rest of the run.
}
