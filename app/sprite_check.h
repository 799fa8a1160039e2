#pragma once
// What --check-scenes adds to the catalogue's own reading: every sprite drawn once, as the game
// draws it (with its fonts and image files), each failure naming the file, the sprite and the
// field.
#include <string>
#include <vector>

namespace stage {
class Catalogues;
}

namespace app {

std::vector<std::string> check_sprite_pictures(const stage::Catalogues& catalogues);

// "layers[1]: 'outline_width' must be a number, got -3.5e+38" is field
// "layers[1].outline_width" and the rest.
void split_picture_error(const std::string& error, std::string& field, std::string& why);

}  // namespace app
