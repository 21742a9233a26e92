/*
 * Gives a PictureComponent its picture on demand: surface and bitmap make one when none exists,
 * and load and set replace it.
 */
#include "core/picture_component.h"

#include "platform/pictures/picture_loader.h"

namespace lumera {

Surface& PictureComponent::surface()
{
    // The size is read only here, so a later setSize leaves this surface as it is.
    if (!picture_) picture_.emplace(width_, height_, kWhite);
    return *picture_;
}

const Surface& PictureComponent::bitmap()
{
    if (!picture_) picture_.emplace();
    return *picture_;
}

void PictureComponent::load(const std::filesystem::path& name)
{
    picture_ = loadPicture(name);
}

} // namespace lumera
