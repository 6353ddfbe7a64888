#include <gtest/gtest.h>

#include "support/blueprints.h"
#include "support/frames.h"
#include "support/pictures.h"

namespace {

TEST(GalleryTour, EveryControlAnswersThePlayer) {
    const auto gallery = FixtureBlueprintFile("tours/gallery.blueprint.xml")->Instantiate();
    RunSeconds(0.3);
    Shot("gallery");
    gallery->Get("Reward")->SetActive(true);
    RunSeconds(0.5);
    Shot("gallery_popup");
}

}  // namespace
