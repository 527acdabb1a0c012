/*
 * Keeps the pixels of a texture in one of two forms, an undecoded file or an image, and a copy on
 * the device that is made on first use. Writing turns the file into an image and widens the range
 * of stale rows; `OnDevice` uploads that range and empties it.
 */
#include "engine/render/texture.hpp"

#include "engine/render/gpu/texture_store.hpp"

namespace engine {

namespace {

std::unique_ptr<Texture> LoadTexture(const std::string& path) {
    // The target description is looked for first, so it wins over a picture of the same name.
    if (const std::string target = path + ".target.json"; Pack::Has(target)) {
        const Json size = Pack::ReadJson(target);
        return std::make_unique<Texture>(size.At("Width").AsInteger(), size.At("Height").AsInteger());
    }
    const std::string sidecar = path + ".sampling.json";
    const Sampling sampling = Pack::Has(sidecar) ? ValueReader().Read<Sampling>(Pack::ReadJson(sidecar)) : Sampling();
    return std::make_unique<Texture>(PictureFile(Pack::Read(path + ".png")), sampling);
}

}  // namespace

DESCRIBE(Sampling) { FIELDS(Repeat, Smooth, Mipmaps); }

DESCRIBE(Texture) {
    type.LoadedBy<LoadTexture>();
    GETTERS(Width, Height);
}

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling) { Replace(std::move(image)); }

// Members are initialised in the order of their declaration: `file_` has to stay ahead of the
// sizes, and `height_` ahead of `endStaleRow_`. All rows start out stale.
Texture::Texture(PictureFile file, Sampling sampling)
    : file_(std::move(file)),
      width_(file_->Width()),
      height_(file_->Height()),
      sampling_(sampling),
      endStaleRow_(height_) {}

Texture::Texture(int width, int height, Sampling sampling) : Texture(Image(width, height), sampling) {}

// Defined here because the header only declares `TextureStore`, which `unique_ptr` needs complete
// to delete.
Texture::~Texture() = default;

void Texture::Write(int left, int bottom, const Image& patch) {
    // Rows count from the top, `bottom` from below: in a texture 10 high, a patch 3 high at bottom
    // 2 starts at row 5.
    const int top = Height() - bottom - patch.Height();
    if (left < 0 || bottom < 0 || top < 0 || left + patch.Width() > Width()) {
        throw Error("{}x{} pixels at ({}, {}) do not fit a texture of {}x{}", patch.Width(), patch.Height(), left,
                    bottom, Width(), Height());
    }
    if (patch.Width() == 0) return;
    if (file_) {
        image_ = file_->Decode();
        file_.reset();
    }
    for (int row = 0; row < patch.Height(); ++row) {
        std::copy_n(&patch.At(0, row), patch.Width(), &image_.At(left, top + row));
    }
    // Equal ends mean that nothing is stale. After an upload both are 0, and a plain minimum would
    // then send rows 0 to 7 for a patch that covers only 5 to 7.
    firstStaleRow_ = firstStaleRow_ == endStaleRow_ ? top : std::min(firstStaleRow_, top);
    endStaleRow_ = std::max(endStaleRow_, top + patch.Height());
}

void Texture::Replace(Image image) {
    if (image.Width() == 0 || image.Height() == 0) throw Error("a texture needs at least one pixel");
    image_ = std::move(image);
    file_.reset();
    width_ = image_.Width();
    height_ = image_.Height();
    // The store was made for the old size, so references that `OnDevice` gave out end here.
    store_.reset();
    firstStaleRow_ = 0;
    endStaleRow_ = Height();
}

gpu::TextureStore& Texture::OnDevice() const {
    if (!store_) store_ = std::make_unique<gpu::TextureStore>(Width(), Height(), sampling_);
    if (firstStaleRow_ < endStaleRow_) {
        // While the file is kept, either all rows are stale or none, so the whole picture goes up
        // and the decoded pixels are dropped.
        if (file_) {
            store_->Upload(file_->Decode());
        } else {
            store_->Upload(image_, firstStaleRow_, endStaleRow_);
        }
    }
    firstStaleRow_ = endStaleRow_ = 0;
    return *store_;
}

}  // namespace engine
