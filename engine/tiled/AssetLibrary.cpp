#include "engine/tiled/AssetLibrary.hpp"

#include <string_view>
#include <utility>

#include "engine/core/JsonFile.hpp"
#include "engine/tiled/AnimationSet.hpp"
#include "engine/tiled/JsonFields.hpp"
#include "engine/tiled/LoadError.hpp"
#include "engine/tiled/TiledMapReader.hpp"
#include "engine/tiled/TiledObjectReader.hpp"

namespace engine {

using nlohmann::json;

namespace {

// Whether lexical normalisation would leave the text as it is: no empty, "." or ".."
// element (a leading "/" aside).
bool IsLexicallyNormal(const std::string& text) {
    if (text.empty()) return false;
    std::size_t start = text[0] == '/' ? 1 : 0;
    if (start == text.size()) return true;
    while (start <= text.size()) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::size_t length = end - start;
        if (length == 0) return false;
        if (text[start] == '.' && (length == 1 || (length == 2 && text[start + 1] == '.')))
            return false;
        start = end + 1;
    }
    return true;
}

// The standard library's lexical normalisation, worked on the text: building a
// std::filesystem::path splits it into a list of parts, one allocation each.
std::string LexicallyNormal(const std::string& text) {
    if (text.find_first_not_of('/') == std::string::npos) return text;  // as the library keeps it
    const bool rooted = text[0] == '/';
    std::vector<std::string_view> parts;
    bool trailing = false;  // ends with a separator
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('/', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view part(text.data() + start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        trailing = end < text.size();
        if (part == ".") {
            trailing = true;
            continue;
        }
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
                trailing = true;
                continue;
            }
            if (rooted) {  // nothing is above the root
                trailing = trailing && !parts.empty();
                continue;
            }
        }
        parts.push_back(part);
    }
    std::string normal = rooted ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) normal += '/';
        normal += parts[i];
    }
    if (trailing && !parts.empty() && parts.back() != "..") normal += '/';
    return normal.empty() ? "." : normal;
}

// The path as the caches know it: itself when it is normal already (as most are, being
// resolved), else its normal form, kept in `normal`.
const std::string& KeyOf(const std::string& path, std::string& normal) {
    if (IsLexicallyNormal(path)) return path;
    normal = LexicallyNormal(path);
    return normal;
}

}  // namespace

AssetLibrary::AssetLibrary(std::filesystem::path root)
    : root_(std::filesystem::weakly_canonical(root)) {
    if (root_.is_absolute() && IsLexicallyNormal(root_.string()) && root_.string() != "/")
        rootPrefix_ = root_.string() + "/";
}

std::string AssetLibrary::Key(std::string path) {
    // Returned apart, so that a normal path moves out instead of being copied.
    if (IsLexicallyNormal(path)) return path;
    return LexicallyNormal(path);
}

std::string AssetLibrary::Resolve(const std::string& file, const std::string& reference) {
    if (!reference.empty() && reference[0] == '/') return Key(reference);
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return Key(reference);
    // The folder keeps its slash: "/" stays the root, "a/" joins as "a/reference". Each
    // leading "../" takes off the folder's last part while that is a plain name, so that a
    // normal folder and reference join into a normal path with nothing left to work out.
    std::size_t folder = slash + 1;
    std::size_t rest = 0;
    while (reference.compare(rest, 3, "../") == 0 && folder > 1) {
        const std::size_t parentSlash = file.rfind('/', folder - 2);
        const std::size_t start = parentSlash == std::string::npos ? 0 : parentSlash + 1;
        const std::string_view part(file.data() + start, folder - 1 - start);
        if (part.empty() || part == "." || part == "..") break;
        folder = start;
        rest += 3;
    }
    std::string joined;
    joined.reserve(folder + reference.size() - rest);
    joined.append(file, 0, folder).append(reference, rest);
    return Key(std::move(joined));
}

std::string AssetLibrary::Display(const std::string& path) const {
    std::string normal;
    const std::string& key = KeyOf(path, normal);
    if (!rootPrefix_.empty() && key.size() > rootPrefix_.size() &&
        key.compare(0, rootPrefix_.size(), rootPrefix_) == 0) {
        return key.substr(rootPrefix_.size());
    }
    const std::filesystem::path file(path);
    const auto relative = file.lexically_normal().lexically_relative(root_);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
    return file.generic_string();
}

const json& AssetLibrary::Json(const std::string& file) {
    return *Document(file);
}

std::shared_ptr<const json> AssetLibrary::Document(const std::string& file) {
    std::string normal;
    const std::string& key = KeyOf(file, normal);
    auto cached = json_.find(key);
    if (cached != json_.end()) return cached->second;
    std::string problem;
    auto parsed = ReadJsonFile(key, kMaxFileNesting, problem);
    if (!parsed) throw LoadError(Display(key) + ": " + problem);
    return json_.emplace(key, std::make_shared<const json>(std::move(*parsed))).first->second;
}

bool AssetLibrary::Exists(const std::string& file) {
    if (existing_.count(file)) return true;
    // Without an error code, a name the system refuses (too long) would throw past the loader.
    std::error_code refused;
    if (!std::filesystem::exists(file, refused)) return false;
    existing_.insert(file);
    return true;
}

std::shared_ptr<const Tileset> AssetLibrary::TilesetFile(const std::string& file) {
    std::string normal;
    const std::string& key = KeyOf(file, normal);
    if (auto cached = tilesets_.find(key); cached != tilesets_.end()) return cached->second;
    const json& data = Json(key);
    auto tileset = std::make_shared<Tileset>();
    tileset->source = key;
    try {
        const std::string where = Display(key);
        tileset->image = Resolve(key, data.at("image").get<std::string>());
        tileset->tileWidth = json_fields::IntOf(data, "tilewidth", 0, where);
        tileset->tileHeight = json_fields::IntOf(data, "tileheight", 0, where);
        tileset->columns = json_fields::IntOf(data, "columns", 0, where);
        tileset->tileCount = json_fields::IntOf(data, "tilecount", 0, where);
    } catch (const json::exception& error) {
        throw LoadError(Display(key) + ": not a usable tileset (" + error.what() + ")");
    }
    if (tileset->tileWidth <= 0 || tileset->tileHeight <= 0 || tileset->columns <= 0 ||
        tileset->tileCount <= 0) {
        throw LoadError(Display(key) + ": tile size, columns and tile count must be positive");
    }
    return tilesets_.emplace(key, tileset).first->second;
}

std::shared_ptr<const SceneDescription> AssetLibrary::Scene(const std::string& file) {
    const std::string key = Key(file);
    if (auto cached = scenes_.find(key); cached != scenes_.end()) return cached->second;
    auto scene = std::make_shared<SceneDescription>(TiledMapReader(*this, key).Read());
    return scenes_.emplace(key, scene).first->second;
}

std::shared_ptr<const SceneDescription> AssetLibrary::SceneFromMap(const std::string& file,
                                                                   const nlohmann::json& map) {
    return std::make_shared<SceneDescription>(TiledMapReader(*this, Key(file)).Read(map));
}

std::shared_ptr<const ObjectBlueprint> AssetLibrary::Template(const std::string& file, bool ui) {
    const auto key = std::make_pair(Key(file), ui);
    if (auto cached = templates_.find(key); cached != templates_.end()) return cached->second;
    // A template is read as an object placed at the origin of an empty world or canvas.
    CoordinateFrame frame;
    frame.ui = ui;
    const json placed = {{"template", key.first}, {"x", 0}, {"y", 0}};
    TiledObjectReader reader(*this, key.first, {}, frame, 0);
    ObjectBlueprint blueprint = reader.Read(placed);
    blueprint.position = {};
    return templates_.emplace(key, std::make_shared<ObjectBlueprint>(std::move(blueprint)))
        .first->second;
}

std::shared_ptr<const std::vector<ObjectBlueprint>> AssetLibrary::Children(const std::string& file,
                                                                           bool ui, int depth) {
    const auto key = std::make_pair(Key(file), ui);
    if (auto cached = children_.find(key); cached != children_.end()) return cached->second;
    const std::shared_ptr<const json> document = Document(key.first);
    const json& map = *document;
    // The map's point (originX, originY), by default its centre, is the parent's pivot.
    // (In floats: tiles times pixels may pass the largest int.)
    const std::string where = Display(key.first);
    using json_fields::FloatOf;
    Vec2 origin{
        FloatOf(map, "width", 0.0f, where) * FloatOf(map, "tilewidth", 0.0f, where) * 0.5f,
        FloatOf(map, "height", 0.0f, where) * FloatOf(map, "tileheight", 0.0f, where) * 0.5f};
    for (const json& property : json_fields::ArrayOf(map, "properties")) {
        const std::string name = json_fields::TextOf(property, "name");
        if (name == "originX") origin.x = FloatOf(property, "value", origin.x, where);
        if (name == "originY") origin.y = FloatOf(property, "value", origin.y, where);
    }
    CoordinateFrame frame{ui, origin, kPixelsPerUnit};
    auto tilesets =
        TiledObjectReader::ReadTilesets(*this, key.first, json_fields::ArrayOf(map, "tilesets"));
    TiledObjectReader reader(*this, key.first, tilesets, frame, depth, document);
    auto children = std::make_shared<std::vector<ObjectBlueprint>>(reader.ReadAllObjects(map));
    return children_.emplace(key, children).first->second;
}

std::shared_ptr<const AnimationSet> AssetLibrary::Animation(const std::string& file) {
    std::string normal;
    const std::string& key = KeyOf(file, normal);
    if (auto cached = animations_.find(key); cached != animations_.end()) return cached->second;
    auto set = std::make_shared<AnimationSet>(ReadAnimationSet(*this, key));
    return animations_.emplace(key, set).first->second;
}

}  // namespace engine
