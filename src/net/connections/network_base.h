#pragma once

#include "framework/singleton.h"
#include "net/connections/server_connection.h"

// Makes a connection the singleton SERVER, served once a frame and closed with the app.
template <class SERVER, class HANDLER>
class NetworkBase : public ComponentSingleton<SERVER>, public ServerConnection {
public:
    // Empty before the first Initialize.
    Ref<HANDLER> networkHandler() const { return handler().template As<HANDLER>(); }

    void OnFrame() override {
        onUpdate();
        SettleReplyWaits();
    }

    void OnAppQuit() override {
        Shutdown("OnAppQuit NetworkBase::Disconnect");
        ComponentSingleton<SERVER>::OnAppQuit();
    }

    void OnTeardown() override { Shutdown("소멸자 NetworkBase::Disconnect"); }
};
