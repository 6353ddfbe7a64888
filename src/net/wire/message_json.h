#pragma once

#include <string>

class QZPacketBase;

// The fields as a JSON object on one line, with credentials masked.
std::string LogJson(const QZPacketBase& message);

// The same with nothing masked. Not for logs.
std::string FullJson(const QZPacketBase& message);
