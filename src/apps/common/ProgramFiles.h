#pragma once

#include <string>

namespace tevik {

// The folders a program of the game reads its own files from, found at run time from where
// the program file itself is, so that any install prefix works and so does the build tree:
//   installed   <prefix>/bin/tevik                 -> <prefix>/share/tevik/
//   build tree  <build>/src/apps/desktop/tevik     -> <build>/src/apps/share/tevik/, which the
//                                                     build makes a link to the source assets
class ProgramFiles {
public:
    // The folder of the running program; the working folder when the system does not say.
    static std::string ProgramFolder();
    // The scene files and pictures (scenes/, pictures/).
    static std::string AssetFolder();
    // The DejaVu fonts: a copy beside the program's share folder when there is one, else the
    // system's (Debian's fonts-dejavu-core).
    static std::string FontFolder();
};

} // namespace tevik
