#include "app/JsonDepth.h"

#include <nlohmann/json.hpp>

namespace lumivara {

namespace {

using json = nlohmann::ordered_json;

// Counts the depth while the parser reads; a SAX reader builds nothing, so
// even a hostile document costs no more than one pass over its text.
class DepthCheck : public nlohmann::json_sax<json> {
public:
    explicit DepthCheck(int deepest) : deepest_(deepest) {}
    bool tooDeep = false;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    bool enter() {
        tooDeep = ++depth_ > deepest_;
        return !tooDeep;
    }
    bool leave() {
        --depth_;
        return true;
    }
    int deepest_;
    int depth_ = 0;
};

} // namespace

bool jsonNestedDeeperThan(const std::string& text, int deepest) {
    DepthCheck check(deepest);
    json::sax_parse(text, &check, nlohmann::detail::input_format_t::json, false);
    return check.tooDeep;
}

} // namespace lumivara
