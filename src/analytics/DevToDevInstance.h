#pragma once

#include <memory>
#include <string>

namespace vandoria {

class Settings;

/// What the first analytics service issued for each build. The program provides it.
struct AnalyticsKeys {
    struct Pair {
        std::string app;
        std::string secret;
    };

    void DeclareSettings(Settings& settings);

    Pair android;
    Pair ios;
};

/// What of the first analytics service depends on the kind of phone.
class IDevToDev {
public:
    virtual ~IDevToDev() = default;

    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userID) = 0;
    virtual void SetCurrentLevel(int level) = 0;
    virtual void ApplicationVersion(const std::string& version) = 0;
};

/// The phones differ in nothing but their keys.
class KeyedDevToDev : public IDevToDev {
public:
    void Initialize() override;
    void SetUserId(const std::string& userID) override;
    void SetCurrentLevel(int level) override;
    void ApplicationVersion(const std::string& version) override;

protected:
    explicit KeyedDevToDev(AnalyticsKeys::Pair keys) : keys(std::move(keys)) {}

private:
    AnalyticsKeys::Pair keys;
};

class AndroidDevToDev : public KeyedDevToDev {
public:
    AndroidDevToDev();
};

class IOSDevToDev : public KeyedDevToDev {
public:
    IOSDevToDev();
};

class DevToDevInstance {
public:
    static IDevToDev& Get();

private:
    std::unique_ptr<IDevToDev> instance = std::make_unique<AndroidDevToDev>();
};

}  // namespace vandoria
