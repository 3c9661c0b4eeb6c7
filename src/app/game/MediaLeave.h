#pragma once

namespace vandoria {

namespace device {
class Phone;
}
namespace rtc {
class MediaSystem;
}

/// Lets the camera and the microphone open only with the player's leave, which the phone asks for the first time
/// either is opened and keeps in the profile beside his other answers.
void KeepMediaLeave(rtc::MediaSystem& media, device::Phone& phone);

}  // namespace vandoria
