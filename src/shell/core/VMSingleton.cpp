/*
 * Finds or makes the one manager of a type and keeps it in a `Registration` shared by the objects
 * of that type. `Obtain` adopts an object that `find` returns, or creates one that registers
 * itself in `OnCreate`. Once the registered one is destroyed, `Obtain` returns empty until another
 * starts.
 */
#include "shell/core/VMSingleton.h"

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/engine/scene/Template.h"

namespace vandoria {

Manager* Manager::Obtain(Registration& registration, const Source& source) {
    if (registration.instance || registration.isApplicationQuit) return registration.instance.Get();

    if (Manager* const found = source.find()) {
        // Makes a later `OnCreate` skip its registering branch, where this object would find
        // itself registered and destroy itself.
        found->doNotAwake = true;
        found->Register();
    } else {
        Create(source);
    }
    if (!registration.instance) Log::Error("Problem during the creation of {}", TypeName(source.type));
    return registration.instance.Get();
}

void Manager::Create(const Source& source) {
    const std::string name = TypeName(source.type);
    if (!source.prefab) return source.add(CreateObject("Temp " + name));
    try {
        Service<Templates>().Instantiate(source.prefab->Name.empty() ? name : std::string(source.prefab->Name)).name =
            name;
    } catch (const std::exception& error) {
        Log::Error("could not instantiate prefab even though prefab attribute was set: {}", error.what());
    }
}

void Manager::Register() {
    // Set before the hook, so that `Obtain` called from within `OnAwake` returns this manager.
    registration.instance = this;
    Guard(Name(), [this] { OnAwake(); });
}

void Manager::OnCreate() {
    if (!doNotAwake) {
        registration.isApplicationQuit = false;
        if (registration.instance) return Object().Destroy();
        Register();
    }
    if (isPersistent) Object().MakePersistent();
}

void Manager::DestroyImmediately() {
    Object().Destroy();
    OnDestroy();
    Expire();
}

void Manager::OnDestroy() {
    StopAllTasks();
    Guard(Name(), [this] { UnsubscribeAll(); });
    // A surplus object that destroys itself leaves the registration alone.
    if (registration.instance.Get() == this) registration = {.isApplicationQuit = true};
}

}  // namespace vandoria
