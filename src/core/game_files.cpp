/*
 * Builds the paths of the game's files. Each helper assembles a relative name from its numbers or
 * map name and hands it to at, which joins the gamePath form of that name onto root_.
 */
#include "core/game_files.h"

#include <string>

#include "platform/files/file_io.h"
#include "platform/files/integer_text.h"

namespace lumera {

std::filesystem::path GameFiles::at(std::string_view name) const
{
    return root_ / gamePath(name);
}

std::filesystem::path GameFiles::backgroundPicture(std::int32_t number) const
{
    return at("pic/" + formatInteger(number) + ".bmp");
}

std::filesystem::path GameFiles::texture(std::int32_t set, int index) const
{
    // The set's number names the folder and the index names the file inside it.
    return at("img\\" + formatInteger(set) + "\\" + formatInteger(index) + ".bmp");
}

std::filesystem::path GameFiles::map(std::string_view name) const
{
    return at("map\\" + std::string(name) + ".txt");
}

} // namespace lumera
