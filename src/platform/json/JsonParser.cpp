#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json/Json.h"

namespace quellmor {
namespace {

/// Builds our own values from the library's parser, which keeps its large header out of every other file.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(value) : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(Json::Object{}); }
    bool start_array(std::size_t) override { return Open(Json::Array{}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        _open.back()->AsObject().emplace_back(std::move(name), Json{});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // The library's message quotes the input, which may hold a password, so only the place is kept.
        const std::string_view message = error.what();
        const std::size_t place = message.find(" at line");
        if (place == std::string_view::npos) throw JsonError("malformed JSON");
        throw JsonError("malformed JSON" + std::string(message.substr(place, message.find(':', place) - place)));
    }

private:
    Json& NextSlot() {
        if (_open.empty()) return root;
        Json& parent = *_open.back();
        return parent.IsArray() ? parent.AsArray().emplace_back() : parent.AsObject().back().second;
    }

    bool Put(Json value) {
        NextSlot() = std::move(value);
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == Json::MaxDepth) throw JsonError("JSON is nested too deeply");
        _open.push_back(&(NextSlot() = std::move(container)));
        return true;
    }

    bool Close() {
        _open.pop_back();
        return true;
    }

    std::vector<Json*> _open;
};

}  // namespace

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text, &builder);
    return std::move(builder.root);
}

}  // namespace quellmor
