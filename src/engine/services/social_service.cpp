#include "engine/services/social_service.h"

#include "engine/core/run.h"
#include "engine/services/service_check.h"

namespace engine {
namespace {

/// What the social service has been asked during this run.
struct SocialState {
    ServiceCheck check;
    std::function<void()> onInitialized;
    std::function<void(bool)> onAppHidden;
    int activations = 0;
    std::string appId;
};

RunLocal<SocialState> social;

} // namespace

void Social::Initialize(std::function<void()> onInitialized, std::function<void(bool)> onAppHidden) {
    SocialState& state = *social;
    state.onInitialized = std::move(onInitialized);
    state.onAppHidden = std::move(onAppHidden);
    state.check.Start();
}

bool Social::IsInitialized() { return social->check.Current() == ServiceCheck::State::Passed; }

void Social::ActivateApp() { ++social->activations; }

int Social::ActivationCount() { return social->activations; }

const std::string& Social::AppId() { return social->appId; }

void Social::SetAppId(std::string_view appId) { social->appId = appId; }

void Social::Update() {
    if (!IsInitialized()) return;
    // Taken out before the call, so that it runs once even if it initialises again.
    std::function<void()> onInitialized = std::exchange(social->onInitialized, nullptr);
    if (onInitialized) onInitialized();
}

void Social::NotifyAppHidden(bool hidden) {
    std::function<void(bool)> onAppHidden = social->onAppHidden;
    if (onAppHidden) onAppHidden(hidden);
}

} // namespace engine
