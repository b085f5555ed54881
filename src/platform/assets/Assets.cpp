/*
 * Loads a whole content folder in the constructor; afterwards the getters only look things up.
 * LoadFolder hands each file of a subfolder to a reader, which parses and checks it and throws on
 * a fault, so one bad file stops the load. Pictures come first because effects are checked against
 * them. An SVG is not parsed here: a few attributes of its root element are picked out as text.
 */
#include "platform/assets/Assets.h"

#include <sstream>

#include <fmt/core.h>

#include "platform/base/Files.h"
#include "platform/json/Checks.h"
#include "platform/json/Records.h"

namespace quellmor {
namespace fs = std::filesystem;
namespace {

template <class Read>
auto LoadFolder(const fs::path& folder, std::string_view extension, Read read) {
    StringMap<decltype(read(folder))> loaded;
    for (const fs::path& file : ListFiles(folder, extension)) {
        try {
            loaded.emplace(file.lexically_relative(folder).replace_extension(), read(file));
        } catch (const JsonError& error) {
            // The readers' messages lack the file, so it is added here. Only a JsonError is
            // caught; other exceptions pass through unchanged.
            throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
    return loaded;
}

template <class T>
const T& Lookup(const StringMap<T>& all, std::string_view name, const char* kind) {
    const auto found = all.find(name);
    if (found == all.end()) throw std::runtime_error(fmt::format("There is no {} \"{}\"", kind, name));
    return found->second;
}

// Finds an attribute by plain search. In `<svg width="64">` the match is at 4, and skipping the
// name plus space, equals sign and quote (5 + 3) puts the start at 12, on the 6. The leading space
// keeps "width" from matching inside "stroke-width". A match past the root's closing bracket, or
// none at all, gives an empty stream.
std::istringstream RootAttribute(const std::string& svg, const std::string& name) {
    const std::size_t root = svg.find("<svg");
    const std::size_t at = svg.find(" " + name + "=\"", root);
    if (at >= svg.find('>', root)) return {};
    const std::size_t start = at + name.size() + 3;
    return std::istringstream(svg.substr(start, svg.find('"', start) - start));
}

Picture ReadPicture(const fs::path& file) {
    const std::string svg = ReadFile(file);
    // The rasteriser draws these wrongly without a word.
    for (const std::string unsupported : {"<use", "<clipPath", "<mask", "<filter", "<text", "paint-order"}) {
        Expect(svg.find(unsupported) == std::string::npos, unsupported + " is not supported");
    }

    Picture picture{.file = file};
    RootAttribute(svg, "width") >> picture.size.x;
    RootAttribute(svg, "height") >> picture.size.y;
    Expect(picture.size.x > 0 && picture.size.y > 0, "the root element needs a width and a height");
    Insets& slice = picture.slice;
    // Without the attribute these reads fail on an empty stream and leave the slice at its
    // defaults.
    RootAttribute(svg, "data-slice") >> slice.left >> slice.top >> slice.right >> slice.bottom;
    return picture;
}

AnimationData ReadAnimation(const fs::path& file) {
    auto animation = FromJsonText<AnimationData>(ReadFile(file), JsonStyle::Content);
    // Runs inside LoadFolder's try, so a fault found here is reported with the file's name too.
    animation.Check();
    return animation;
}

ParticleData ReadEffect(const fs::path& file, const StringMap<Picture>& pictures) {
    auto effect = FromJsonText<ParticleData>(ReadFile(file), JsonStyle::Content);
    CheckEach("emitters", effect.emitters, [&](const ParticleEmitter& emitter) {
        Expect(pictures.contains(emitter.picture), "missing picture " + emitter.picture);
        Expect(!emitter.colors.empty(), "an emitter needs a colour");
        for (const Spread* spread : {&emitter.lifetime, &emitter.radius, &emitter.direction, &emitter.speed,
                                     &emitter.size, &emitter.rotation, &emitter.spin}) {
            // Being sorted puts low before high: [0, 360] passes and [360, 0] does not.
            Expect(!spread->empty() && spread->size() <= 2 && std::ranges::is_sorted(*spread),
                   "a spread must be [value] or [low, high]");
        }
        // front() relies on the loop above having refused empty spreads. It is the low end, so the
        // high end is above zero as well.
        Expect(emitter.lifetime.front() > 0, "the lifetime must be above zero");
        Expect(IsWellFormed(emitter.scale) && IsWellFormed(emitter.opacity),
               "keys must be [time, value] pairs in rising time");
    });
    return effect;
}

}  // namespace

// Members are built in the order the class declares them, whatever the order here: _pictures must
// stay declared above _effects, whose reader looks into it. The rasterizer is held by reference
// and must outlive this object.
Assets::Assets(const fs::path& contentFolder, Rasterizer& rasterizer)
    : _rasterizer(rasterizer),
      _pictures(LoadFolder(contentFolder / "art", ".svg", ReadPicture)),
      _animations(LoadFolder(contentFolder / "animations", ".json", ReadAnimation)),
      _effects(LoadFolder(contentFolder / "effects", ".json",
                          [this](const fs::path& file) { return ReadEffect(file, _pictures); })) {}

const Picture& Assets::GetPicture(std::string_view name) const {
    return Lookup(_pictures, name, "picture");
}

const AnimationData& Assets::GetAnimation(std::string_view name) const {
    return Lookup(_animations, name, "animation");
}

const ParticleData& Assets::GetEffect(std::string_view name) const {
    return Lookup(_effects, name, "effect");
}

}  // namespace quellmor
