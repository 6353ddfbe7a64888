#pragma once

#include <optional>
#include <string>

#include "platform/core/action_list.h"
#include "platform/io/http.h"
#include "platform/scene/component.h"

// Makes web requests and announces each one's end, good or bad, under the id that it was given.
class WWWHelper : public Component {
public:
    static Handle<WWWHelper> Instance();

    void get(int id, std::string url, float startDelay);
    void post(int id, std::string url, HttpFields fields, float startDelay);

    ActionList<int, Ref<HttpRequest>> OnHttpRequest;

private:
    Routine Request(int id, std::string url, std::optional<HttpFields> form, float startDelay);
};
