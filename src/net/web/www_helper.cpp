/*
 * Runs each web request as a routine on one shared component. Results come back only through
 * OnHttpRequest, so listeners tell their own requests by the id.
 */
#include "net/web/www_helper.h"

#include "platform/core/immortal.h"
#include "platform/scene/node.h"

Handle<WWWHelper> WWWHelper::Instance() {
    auto& current = Immortal<Handle<WWWHelper>>();
    // Made on first use, and again whenever the stored handle tests false.
    if (!current) current = Node::Create("WWWHelper")->AddComponent<WWWHelper>();
    return current;
}

void WWWHelper::get(int id, std::string url, float startDelay) {
    StartRoutine(Request(id, std::move(url), std::nullopt, startDelay));
}

void WWWHelper::post(int id, std::string url, HttpFields fields, float startDelay) {
    StartRoutine(Request(id, std::move(url), std::move(fields), startDelay));
}

Routine WWWHelper::Request(int id, std::string url, std::optional<HttpFields> form, float startDelay) {
    if (startDelay > 0) co_yield Seconds(startDelay);
    // A form without fields still posts; only a missing one selects GET.
    const Ref<HttpRequest> request = form ? Http::PostForm(url, *form) : Http::Get(url);
    co_yield request->Completion();
    OnHttpRequest.Raise(id, request);
}
