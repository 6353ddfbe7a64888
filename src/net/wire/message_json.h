#pragma once

#include <functional>
#include <string>

class FieldVisitor;
class QZPacketBase;

// The fields as a JSON object on one line, with credentials masked.
std::string LogJson(const QZPacketBase& message);

// The same with nothing masked. Not for logs.
std::string FullJson(const QZPacketBase& message);

// As LogJson, for the fields that `serialize` visits, or those of a record.
std::string FieldsJson(const std::function<void(FieldVisitor&)>& serialize);

std::string RecordJson(auto record) {
    return FieldsJson([&](FieldVisitor& fields) { record.Serialize(fields); });
}
