#include "engine/core/JsonNesting.hpp"

#include <cstddef>
#include <utility>

namespace engine {

namespace {

using json = nlohmann::json;

// Builds the document from the parser's events, as nlohmann's own DOM builder does, but
// skips the insides of every container opened past the limit.
class BoundedDocument final : public nlohmann::json_sax<json> {
  public:
    BoundedDocument(int limit, const std::function<void(const JsonPath&)>& cut)
        : limit_(static_cast<std::size_t>(limit)), cut_(cut) {}

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(json::binary(std::move(value))); }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // The name waits for its value, in a string that keeps its buffer from name to name.
    bool key(string_t& name) override {
        if (skipped_ == 0) key_.assign(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& error) override {
        error_ = error.what();
        return false;
    }

    json& document() { return document_; }
    const std::string& error() const { return error_; }

  private:
    struct OpenContainer {
        json* value;
        const std::string* key;  // its name in the object that holds it; null in an array
    };

    // Where a new value goes: the document, the end of the open array, or the open
    // object's member named by the last key (a repeated name keeps the last value).
    json* Place(json&& value, const std::string** key = nullptr) {
        if (open_.empty()) {
            document_ = std::move(value);
            return &document_;
        }
        json& parent = *open_.back().value;
        if (parent.is_array()) {
            auto& elements = parent.get_ref<json::array_t&>();
            elements.push_back(std::move(value));
            return &elements.back();
        }
        auto& members = parent.get_ref<json::object_t&>();
        // try_emplace leaves the value as it is when the name is there already.
        auto [member, added] = members.try_emplace(key_, std::move(value));
        if (!added) member->second = std::move(value);
        if (key) *key = &member->first;
        return &member->second;
    }

    // The names that lead to the value about to be placed, outermost first.
    JsonPath Path() const {
        JsonPath path;
        for (const OpenContainer& open : open_) {
            if (open.key) path.push_back(*open.key);
        }
        if (!open_.empty() && open_.back().value->is_object()) path.push_back(key_);
        return path;
    }

    bool Add(json&& value) {
        if (skipped_ == 0) Place(std::move(value));
        return true;
    }

    bool Open(json&& container) {
        if (skipped_ > 0 || open_.size() >= limit_) {
            if (skipped_++ == 0) cut_(Path());
            return true;
        }
        const std::string* key = nullptr;
        json* placed = Place(std::move(container), &key);
        open_.push_back({placed, key});
        return true;
    }

    bool Close() {
        if (skipped_ > 0) {
            --skipped_;
            return true;
        }
        open_.pop_back();
        return true;
    }

    std::size_t limit_;
    const std::function<void(const JsonPath&)>& cut_;
    json document_;
    std::vector<OpenContainer> open_;
    std::string key_;  // the last member name read
    // Containers open inside the one being left out (0: none is).
    std::size_t skipped_ = 0;
    std::string error_;
};

}  // namespace

std::optional<json> ParseWithNestingLimit(std::string_view text, int limit,
                                          const std::function<void(const JsonPath&)>& cut,
                                          std::string& error) {
    BoundedDocument builder(limit, cut);
    if (!json::sax_parse(text.begin(), text.end(), &builder)) {
        error = builder.error();
        return std::nullopt;
    }
    return std::move(builder.document());
}

}  // namespace engine
