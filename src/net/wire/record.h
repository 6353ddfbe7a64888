#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FieldVisitor;

// An amount of any size, in decimal.
using MoneyText = std::string;

// Makes a plain struct a record that messages can embed. RECORD_FIELDS, in the .cpp file, gives its layout.
#define RECORD(Name)                      \
    void Serialize(FieldVisitor& fields); \
    bool operator==(const Name&) const = default
