#pragma once

#include <vector>

#include "platform/core/curve.h"
#include "platform/core/matrix.h"
#include "platform/core/random.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

// Emits flat sprites that fly by themselves: coin showers, sparkles, confetti. Lengths are in the node's own
// units, so the effect scales and turns with it. The fields are described in docs/animation.md.
//
// A particle's whole life follows from its seed and is worked out only when it is drawn.
class ParticleSystem : public Renderer {
public:
    NAMED_MEMBER_ENUM(Shape, uint8_t, Box, Disc, Ring);

    // Each particle draws its own value from between the two.
    struct Range {
        float min = 0;
        float max = min;

        Range operator*(float factor) const { return {min * factor, max * factor}; }
    };

    float duration = 1;
    bool loop = true;
    float startDelay = 0;
    bool playOnActivation = true;
    bool prewarm = false;
    float rate = 0;
    int burst = 0;
    int maxParticles = 500;

    Shape shape = Shape::Box;
    Vector2 area;
    bool worldSpace = false;

    Range lifetime{1};
    Range direction{0, 360};
    Range startSpeed;
    float gravity = 0;
    float drag = 0;

    std::vector<Ref<Sprite>> sprites;
    Range startSize{32};
    Range startAngle;
    Range spin;
    Range flip;
    std::vector<Color> colors;
    Color endTint;
    Curve sizeOverLife = Curve::Through({{0, 1}});
    Curve alphaOverLife{{{0, 0, 0, 10}, {0.1f, 1}, {0.7f, 1}, {1, 0}}};

    // Starts emitting from the beginning, beside the particles that are under way.
    void Play();
    // Lets the particles live out their time.
    void Stop() { isEmitting_ = false; }
    void Clear() { particles_.clear(); }

    bool isPlaying() const { return isEmitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnActivated() override;
    void OnAnimate() override;
    void OnDeactivated() override;
    void Draw(std::vector<DrawItem>& items) override;

private:
    struct Particle {
        float age;
        float lifetime;
        uint64_t seed;
        Vector3 birthplace;  // of the node, in the world
    };

    void Step(float seconds);
    void Emit(float age);
    Vector2 DrawStartPoint(RandomSource& chance) const;
    Vector2 Flight(Vector2 velocity, float seconds) const;
    void AddQuad(const Particle& particle, const Matrix4& toWorld);

    // Not the game's source, whose draws must not depend on what is on the screen.
    RandomSource chance_;
    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    double time_ = 0;
    double owed_ = 0;
    int burstCount_ = 0;
    std::vector<Mesh> meshes_;  // one for each sprite
};

// "min max", or one number for both.
struct FieldContext;
void ParseField(ParticleSystem::Range& value, std::string_view text, const FieldContext& context);
