/*
 * Builds the small scene, clips and state machines that the animation tests play. The constructor
 * sets up Hero with its child Body; Rise, State and Machine then fit together from the inside out,
 * and AnimatorOn puts the result on Hero. The clips from Rise move Body's local y, so a test can
 * read the played time off the pose.
 */
#include "AnimationFixture.h"

#include "host/object/Fields.h"

namespace Orrin::Testing {

ORRIN_DEFINE_TYPE(EventLog, "Tests.EventLog")

bool EventLog::OnAnimationEvent(const AnimationEvent& event) {
    // An event with only a function name, such as "Step", is noted as "Step::0".
    heard.push_back(event.functionName + ":" + event.stringParameter + ":" +
                    std::to_string(event.intParameter));
    return true;
}

AnimationFixture::AnimationFixture() {
    Animation::Install();
    hero = new SceneObject("Hero");
    body = new SceneObject("Body");
    // Body must stay a child of Hero under this name, because the clips find it by the path
    // "Body".
    body->transform().SetParent(&hero->transform(), false);
}

Shared<AnimationClip> AnimationFixture::Rise(std::string name, float length, float rise,
                                             WrapMode wrap) {
    Shared<AnimationClip> clip(new AnimationClip());
    clip->setName(std::move(name));
    // The height at time t is rise * t / length: a rise of 4 over one second stands at 2 after
    // half a second.
    AnimationCurve curve = AnimationCurve::Linear(0, 0, length, rise);
    clip->SetCurve("Body", Transform::StaticType(), "localPosition.y", &curve);
    clip->setWrapMode(wrap);
    return clip;
}

AnimationEvent AnimationFixture::Event(float time, std::string function, std::string text,
                                       int number) {
    AnimationEvent event;
    event.time = time;
    event.functionName = std::move(function);
    event.stringParameter = std::move(text);
    event.intParameter = number;
    return event;
}

AnimatorState AnimationFixture::State(std::string name, Shared<AnimationClip> clip) {
    AnimatorState state;
    state.name = std::move(name);
    state.motion = std::move(clip);
    return state;
}

AnimatorControllerParameter AnimationFixture::Parameter(std::string name,
                                                        AnimatorControllerParameterType type) {
    AnimatorControllerParameter parameter;
    parameter.name = std::move(name);
    parameter.type = type;
    return parameter;
}

Shared<AnimatorController> AnimationFixture::Machine(
    std::vector<AnimatorState> states, std::vector<AnimatorControllerParameter> parameters) {
    Shared<AnimatorController> controller(new AnimatorController());
    // The layer keeps its default name, which is the first part of full state paths such as "Base
    // Layer.Walk".
    AnimatorControllerLayer layer;
    layer.states = std::move(states);
    controller->layers.push_back(std::move(layer));
    controller->parameters = std::move(parameters);
    return controller;
}

Animator& AnimationFixture::AnimatorOn(Shared<RuntimeAnimatorController> controller) {
    // Each call adds another Animator to Hero, so a test that calls it again should first destroy
    // the one before.
    auto& animator = hero->AddComponent<Animator>();
    animator.setRuntimeAnimatorController(std::move(controller));
    return animator;
}

}  // namespace Orrin::Testing
