/*
 * Names the glyphs that the kit draws as text, so that Node::Icon can show a symbol the way it
 * shows a headline. Each constant holds one character from Unicode's private use area, which has
 * no standard meaning, so it depends on a font that draws it.
 */
#pragma once

/// Characters of the icon font, which any text can hold.
namespace vandoria::Icons {

// As inline variables, these are single objects shared by all the sources that include the header.
inline constexpr char kBack[] = "\uF053";
inline constexpr char kNext[] = "\uF054";
inline constexpr char kDown[] = "\uF078";
inline constexpr char kClose[] = "\uF00D";
inline constexpr char kCheck[] = "\uF00C";
inline constexpr char kInfo[] = "\uF129";
inline constexpr char kGear[] = "\uF013";
inline constexpr char kSearch[] = "\uF002";
inline constexpr char kPencil[] = "\uF040";
inline constexpr char kShare[] = "\uF1E0";
inline constexpr char kUser[] = "\uF007";
inline constexpr char kContacts[] = "\uF2B9";
inline constexpr char kMail[] = "\uF0E0";
inline constexpr char kBell[] = "\uF0F3";
inline constexpr char kLock[] = "\uF023";
inline constexpr char kStar[] = "\uF005";
inline constexpr char kBall[] = "\uF1E3";
inline constexpr char kShuffle[] = "\uF074";
inline constexpr char kSound[] = "\uF028";
inline constexpr char kPhone[] = "\uF10B";
inline constexpr char kCamera[] = "\uF030";
inline constexpr char kVideo[] = "\uF03D";
inline constexpr char kBroadcast[] = "\uF2CE";
inline constexpr char kPicture[] = "\uF03E";
inline constexpr char kMicrophone[] = "\uF130";
inline constexpr char kMicrophoneOff[] = "\uF131";
inline constexpr char kHandset[] = "\uF095";
inline constexpr char kMagic[] = "\uF0D0";

}  // namespace vandoria::Icons
