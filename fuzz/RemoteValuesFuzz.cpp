// The remote values a server sends (the analytics SDK's part): any file gives values or "not
// ready", and a lookup always answers.
#include "FuzzInput.h"
#include "engine/core/World.h"
#include "game/services/RemoteValuesService.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    duskveil::fuzz::QuietLog();
    static engine::World world;
    static duskveil::RemoteValuesService& service =
        world.CreateObject("remote").AddComponent<duskveil::RemoteValuesService>(
            duskveil::fuzz::AsFile(nullptr, 0));
    duskveil::fuzz::AsFile(data, size);
    const bool ready = service.Load();
    if (ready != service.IsReady() || (!ready && !service.ContentText().empty())) {
        __builtin_trap();
    }
    (void)service.GetValue("AutoAttack", "Button");
    (void)service.GetValue(std::string_view("\0", 1), "");
    return 0;
}
