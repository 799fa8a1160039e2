#pragma once
// What --check-scenes adds to the catalogue's own reading of sounds.json: every clip that is a
// file decoded as a window decodes it, each failure naming the file, the clip and the reason.
// No sound device is needed: the mixer runs on SDL's dummy driver for the check.
#include <string>
#include <vector>

namespace stage {
class Catalogues;
}

namespace app {

std::vector<std::string> check_sound_files(const stage::Catalogues& catalogues);

}  // namespace app
