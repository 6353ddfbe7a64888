/*
 * Emits particles over time and builds their quads for drawing. OnAnimate advances the clock
 * through Step, which ages and removes particles and calls Emit for bursts and the steady stream.
 * A particle stores little more than its age, lifetime and seed. Draw replays the seed for each
 * one in AddQuad and computes place, size, angle and colour directly from the age, so nothing is
 * integrated from frame to frame.
 */
#include "platform/scene/particles/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/scene/fields.h"

REGISTER_COMPONENT(ParticleSystem);

namespace {

constexpr float kLongestPrewarm = 10;

float Pick(RandomSource& chance, ParticleSystem::Range range) {
    return Lerp(range.min, range.max, chance.Value());
}

// An empty list gives 0 without dividing by zero, and still uses up one draw.
size_t PickIndex(RandomSource& chance, size_t count) {
    return chance.NextBits() % std::max<size_t>(count, 1);
}

Vector2 Heading(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ParseField(ParticleSystem::Range& value, std::string_view text, const FieldContext& context) {
    Vector2 ends;
    ParseField(ends, text, context);
    value = {ends.x, ends.y};
}

// The zero burst count makes the first burst due as soon as time_ passes 0.
void ParticleSystem::Play() {
    isEmitting_ = true;
    time_ = -startDelay;
    owed_ = 0;
    burstCount_ = 0;
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("duration", duration);
    fields.Add("loop", loop);
    fields.Add("startDelay", startDelay);
    fields.Add("playOnActivation", playOnActivation);
    fields.Add("prewarm", prewarm);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("maxParticles", maxParticles);
    fields.Add("shape", shape);
    fields.Add("area", area);
    fields.Add("worldSpace", worldSpace);
    fields.Add("lifetime", lifetime);
    fields.Add("direction", direction);
    fields.Add("startSpeed", startSpeed);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("sprites", sprites);
    fields.Add("startSize", startSize);
    fields.Add("startAngle", startAngle);
    fields.Add("spin", spin);
    fields.Add("flip", flip);
    fields.Add("colors", colors);
    fields.Add("endTint", endTint);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("alphaOverLife", alphaOverLife);
    fields.Method("Play", this, &ParticleSystem::Play);
    fields.Method("Stop", this, &ParticleSystem::Stop);
}

void ParticleSystem::OnCreated() {
    static uint64_t createdCount = 0;
    // Seeds by order of creation, so systems differ from one another but a system created in the
    // same order gets the same seed.
    chance_.Seed(RandomSource(++createdCount).NextBits());
}

void ParticleSystem::OnActivated() {
    if (playOnActivation) Play();
}

void ParticleSystem::OnAnimate() {
    // time_ has exactly this value only between Play and the first step, so the prewarm runs once
    // for each Play. A longest lifetime of 3 takes about 30 steps; a start delay is used up by
    // them too.
    if (prewarm && isEmitting_ && time_ == -startDelay) {
        constexpr float kStep = 0.1f;
        for (float left = std::min(lifetime.max, kLongestPrewarm); left > 0; left -= kStep) Step(kStep);
    }
    Step(Clock::deltaTime());
}

void ParticleSystem::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleSystem::Step(float seconds) {
    // Ageing comes before emission, since Emit is given the age a new particle has at the end of
    // this step.
    for (Particle& particle : particles_) particle.age += seconds;
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!isEmitting_) return;

    // Time before 0 is the start delay and earns no particles.
    const double before = std::max(time_, 0.0);
    time_ += seconds;
    if (time_ <= 0) return;
    // A looping system with a duration of 2 bursts just after 0, then once time_ has passed 2, 4
    // and so on.
    if (burstCount_ == 0 || (loop && time_ > double{duration} * burstCount_)) {
        ++burstCount_;
        for (int i = 0; i < burst; ++i) Emit(0);
    }
    // Without looping, the stream ends at the duration even inside a step. At a rate of 10, a step
    // of 0.25 owes 2.5 particles: two leave, aged 0.15 and 0.05, and 0.5 is carried over.
    const double until = loop ? time_ : std::min<double>(time_, duration);
    // Each is as old as if it had left at its own moment, or a stream would come in clumps.
    for (owed_ += rate * (until - before); owed_ >= 1 && rate > 0; --owed_)
        Emit(static_cast<float>((owed_ - 1) / rate));
    if (!loop && time_ >= duration) Stop();
}

void ParticleSystem::Emit(float age) {
    // A particle refused here is dropped, not postponed, as Step counts it as paid.
    if (particleCount() >= maxParticles) return;
    const float life = Pick(chance_, lifetime);
    if (age < life)
        particles_.push_back({age, life, chance_.NextBits(), worldSpace ? node()->position() : Vector3()});
}

void ParticleSystem::Draw(std::vector<DrawItem>& items) {
    // Without sprites one mesh remains, drawn with no texture.
    meshes_.resize(std::max<size_t>(sprites.size(), 1));
    for (Mesh& mesh : meshes_) mesh.Clear();
    const Matrix4& toWorld = node()->localToWorld();
    for (const Particle& particle : particles_) AddQuad(particle, toWorld);
    for (size_t i = 0; i < meshes_.size(); ++i) {
        if (meshes_[i].indices.empty()) continue;
        Texture* texture = sprites.empty() ? nullptr : sprites[i]->texture.get();
        items.emplace_back(ItemFor(meshes_[i], texture)).isInWorldSpace = true;
    }
}

// Takes two draws whatever the shape, so the shape does not shift the later ones. The area is a
// full width, hence the halves. The square root spreads points evenly over a disc: b = 0.25 lands
// halfway to the rim.
Vector2 ParticleSystem::DrawStartPoint(RandomSource& chance) const {
    const float a = chance.Value();
    const float b = chance.Value();
    if (shape == Shape::Box) return Vector2{a - 0.5f, b - 0.5f} * area;
    return Heading(360 * a) * area * (shape == Shape::Ring ? 0.5f : std::sqrt(b) / 2);
}

// The distance covered under gravity and linear drag, in closed form. With drag the velocity
// decays towards pull / drag; a tiny drag would make those divisions inaccurate, so it counts as
// none.
Vector2 ParticleSystem::Flight(Vector2 velocity, float seconds) const {
    const Vector2 pull{0, -gravity};
    if (drag < 0.01f) return velocity * seconds + pull * (seconds * seconds / 2);
    const Vector2 terminal = pull / drag;
    return terminal * seconds + (velocity - terminal) * ((1 - std::exp(-drag * seconds)) / drag);
}

void ParticleSystem::AddQuad(const Particle& particle, const Matrix4& toWorld) {
    // Restarting from the seed gives the particle the same values in each frame. They depend on
    // the order of the draws below: one put in between changes all that follow.
    RandomSource chance(particle.seed);
    const float life = particle.age / particle.lifetime;

    const Vector2 start = DrawStartPoint(chance);
    const Vector2 heading = Heading(Pick(chance, direction));
    const Vector2 centre = start + Flight(heading * Pick(chance, startSpeed), particle.age);

    const size_t spriteIndex = PickIndex(chance, sprites.size());
    const Sprite* sprite = sprites.empty() ? nullptr : &*sprites[spriteIndex];
    // A curve that dips below 0 gives no size, not a mirrored quad. A start size of 32 at a curve
    // value of 0.5 gives a half width of 8.
    const float halfWidth = Pick(chance, startSize) * std::max(sizeOverLife.Evaluate(life), 0.f) / 2;
    const float halfHeight =
        sprite && sprite->size.x > 0 ? halfWidth * sprite->size.y / sprite->size.x : halfWidth;
    const float flipRate = Pick(chance, flip);
    // The cosine runs between 1 and -1, which narrows and mirrors the quad as if it turned about
    // its upright axis.
    const float squash = flipRate == 0 ? 1 : Heading(360 * chance.Value() + flipRate * particle.age).x;
    const float angle = Pick(chance, startAngle);
    const Vector2 axis = Heading(angle + Pick(chance, spin) * particle.age);
    const Vector2 right = axis * (halfWidth * squash);
    const Vector2 up = Vector2{-axis.y, axis.x} * halfHeight;

    Color color = Lerp(Color(), endTint, life);
    if (!colors.empty()) color = color * colors[PickIndex(chance, colors.size())];
    color.a *= Clamp01(alphaOverLife.Evaluate(life));

    // In world space the particle stays with its birthplace, yet its offset still follows the
    // node's present rotation and scale.
    const Vector3 origin = worldSpace ? particle.birthplace : toWorld.translation();
    const auto corner = [&](Vector2 offset, float u, float v) {
        return Vertex{origin + toWorld.TransformVector(Vector3::From(centre + offset)), {u, v}, color};
    };
    const auto [low, high] = sprite ? sprite->uv : Rect{{0, 0}, {1, 1}};
    meshes_[spriteIndex].AddQuad(corner(-right - up, low.x, low.y), corner(up - right, low.x, high.y),
                                 corner(right + up, high.x, high.y), corner(right - up, high.x, low.y));
}
