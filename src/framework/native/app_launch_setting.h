#pragma once

#include "platform/scene/node.h"

// Lets a developer point an installed build at other servers, and show the log viewer, through the link that
// opens it: "...?hval=<access code>&type=dev&check=true&ver=false&test=false".
//
// Fields: go_Reporter, the log viewer's node.
class AppLaunchSetting : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override { ProcessCommandLine(); }

    void ProcessCommandLine();
    // A link or its query, fit for the log.
    static std::string WithoutAccessCode(std::string_view link);

    Handle<Node> go_Reporter;
};
