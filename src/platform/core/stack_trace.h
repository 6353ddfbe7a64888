#pragma once

#include <string>

// The calls that led here, innermost first, a line each: the file and the offset that addr2line takes.
std::string StackTrace();
