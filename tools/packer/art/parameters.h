#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "packer/core/source.h"

namespace packer {

// Named texts, and the formulas in braces that use them: "{w / 2 - 4}", "{lighter(color, 0.3)}", "{i:02}".
class Parameters {
public:
    explicit Parameters(Origin origin) : origin(origin) {}

    void Set(std::string name, std::string value) { values_[std::move(name)] = std::move(value); }
    void SetSize(double width, double height);  // as `w` and `h`
    void SetAll(const Parameters& other);
    bool Has(std::string_view name) const { return values_.contains(name); }
    const auto& values() const { return values_; }

    std::string Text(std::string_view name, std::string_view fallback) const;
    std::string Required(std::string_view name) const;
    double Number(std::string_view name, double fallback) const;

    // `count` numbers, of which fewer may be written: they repeat. Without the parameter, `fallback` is read.
    std::vector<double> Numbers(std::string_view name, size_t count, std::string_view fallback = "0") const;

    // The text with every formula replaced by its value.
    std::string Expand(std::string_view text) const;

    // One set of parameters for each round of `repeat`, "1..13" or "red, green", which is bound to `i`.
    std::vector<Parameters> Repeat(std::string_view repeat) const;

    Origin origin;  // where a mistake is reported

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace packer
