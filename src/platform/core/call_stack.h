#pragma once

#include <string>
#include <vector>

// The functions that are running, the caller's first, each as "Class::Method". A name is empty where the
// program holds no symbol for it, as most are without a sanitizer's symbolizer.
std::vector<std::string> CallStack();
