#include "backend/rest/AwsNetworkRequestManager.h"
#include "backend/session/SessionScripts.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/online/http/HttpClient.h"
#include "platform/render/Pictures.h"

namespace vandoria {
namespace {

constexpr int kStockAvatars = 32;

}  // namespace

void PlayFabAuthManager::RetrieveContentPlayfab(const std::string& resourceToLoad, DownloadCallback onSuccess,
                                                Callback<> onError) {
    const auto found = [this, onSuccess](const online::ContentAddress& address) {
        DownloadImageFromWeb(address.url, onSuccess);
    };
    Backend().GetContentAddress(resourceToLoad, {this, found}, ReportingThen(IgnoringReason(onError)));
}

void PlayFabAuthManager::RetriveContentOther(const std::string& resourceToLoad, DownloadCallback onSuccess) {
    DownloadImageFromWeb(resourceToLoad, onSuccess);
}

void PlayFabAuthManager::DownloadImageFromWeb(const std::string& url, DownloadCallback onSuccess) {
    const auto arrived = [onSuccess](const online::HttpResponse& response) {
        const TexturePtr picture = response.Succeeded() ? render::DecodePicture(response.body) : nullptr;
        if (!picture) Log::Info("{}", response.Succeeded() ? "The download is not a picture" : response.error);
        onSuccess(picture != nullptr, picture);
    };
    Service<online::HttpClient>().Send({.url = url}, {this, arrived});
}

void PlayFabAuthManager::GenerateRandomAvatar(TextureCallback success) {
    const auto loaded = [this, success](TexturePtr picture) {
        const Callback<> stored{this, [this, success, picture] {
                                    success(picture);
                                    OnRandomAvatarGenerated();
                                }};
        SetAvatarPicture(picture, stored);
    };
    const int number = Service<Random>().Range(1, kStockAvatars + 1);
    TexturesCacheManager::GetTexturePlayfab(fmt::format("RandomAvatars/NotReal/{0}.jpg", number), {this, loaded});
}

void PlayFabAuthManager::SetAvatarPicture(TexturePtr picture, Callback<> success, Callback<> failure) {
    const auto uploaded = [this, success, failure](const std::string& url) { UpdateAvatarUrl(url, success, failure); };
    const auto refused = [failure] {
        Log::Error("The picture could not be uploaded");
        failure();
    };
    AwsNetworkRequestManager::Instance()->UploadAvatar(std::move(picture), {this, uploaded}, {this, refused});
}

void PlayFabAuthManager::UpdateAvatarUrl(const std::string& url, Callback<> success, Callback<> failure) {
    const auto stored = [this, url, success] {
        Log::Info("success updating profile image url!{}", url);
        if (Current) Current->avatarUrl = url;
        UpdateAccountInfo();
        success();
    };
    const auto failed = [this, failure](const BackendError& error) {
        Log::Error("failure updating profile image url!");
        OnPlayFabError(error);
        UpdateAccountInfo();
        failure();
    };
    Backend().SetAvatarUrl(url, {this, stored}, {this, failed});
}

}  // namespace vandoria
