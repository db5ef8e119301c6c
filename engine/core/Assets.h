#pragma once
// Named assets (sounds, animation clips, textures) loaded from the assets folder on first use.
// A facility declares how its asset type is stored:
//
//   template <> struct AssetTraits<AudioClip> {
//       static constexpr const char* kind = "sound";
//       static constexpr const char* folder = "sounds";
//       static constexpr const char* extension = ".wav";
//       static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string&
//       error);
//   };
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

template <class T> struct AssetTraits; // specialised by each facility

template <class T> struct AssetRef {
    std::string name;
    std::shared_ptr<const T> asset;

    explicit operator bool() const { return static_cast<bool>(asset); }
    const T* get() const { return asset.get(); }
    const T* operator->() const { return asset.get(); }
};

class Assets {
public:
    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) {
        root_ = std::move(root);
        cache_.clear();
    }

    // Null with `error` set when the file is missing or unreadable.
    template <class T> std::shared_ptr<const T> load(const std::string& name, std::string& error) {
        const Key key{std::type_index(typeid(T)), name};
        if (auto it = cache_.find(key); it != cache_.end()) {
            return std::static_pointer_cast<const T>(it->second);
        }
        if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
            error = std::string("bad ") + AssetTraits<T>::kind + " name \"" + quoted(name) + "\"";
            return nullptr;
        }
        const auto file = root_ / AssetTraits<T>::folder / (name + AssetTraits<T>::extension);
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            error = std::string("no ") + AssetTraits<T>::kind + " named \"" + quoted(name) +
                    "\" (" + (ec ? ec.message() : file.string()) + ")";
            return nullptr;
        }
        std::shared_ptr<const T> loaded = AssetTraits<T>::load(file, error);
        if (loaded) {
            cache_[key] = loaded;
        }
        return loaded;
    }
    // Assets made in code (tests, tools) under a name.
    template <class T> void put(const std::string& name, std::shared_ptr<const T> asset) {
        cache_[Key{std::type_index(typeid(T)), name}] = std::move(asset);
    }

private:
    // A name in a message, cut short when it is far longer than any real asset name.
    static std::string quoted(const std::string& name) {
        return name.size() > 80 ? name.substr(0, 77) + "..." : name;
    }
    struct Key {
        std::type_index type;
        std::string name;
        bool operator<(const Key& o) const {
            return type != o.type ? type < o.type : name < o.name;
        }
    };
    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
};

} // namespace engine
