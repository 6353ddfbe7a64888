#pragma once

#include <string>

#include "framework/observables/subject.h"
#include "platform/io/stored_settings.h"

// A stored setting that tells its subscribers whenever it is written through this object. Nothing is cached.
template <class T, auto Get, auto Set>
class SubjectPrefs {
public:
    SubjectPrefs(std::string key, T defaultValue)
        : key_(std::move(key)), defaultValue_(std::move(defaultValue)) {}

    T value() const { return Get(key_, defaultValue_); }

    void set_value(const T& value) {
        Set(key_, value);
        subject.Notify(value);
    }

    Subject<T> subject;

private:
    std::string key_;
    T defaultValue_;
};

using SubjectPrefsFloat = SubjectPrefs<float, StoredSettings::GetFloat, StoredSettings::SetFloat>;
using SubjectPrefsInt = SubjectPrefs<int, StoredSettings::GetInt, StoredSettings::SetInt>;
using SubjectPrefsString = SubjectPrefs<std::string, StoredSettings::GetString, StoredSettings::SetString>;
