find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(CURL 7.85 REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(glm REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)
find_package(nlohmann_json REQUIRED)
<<<<<<< HEAD
find_package(OpenCV REQUIRED COMPONENTS core imgproc objdetect)
=======
find_package(OpenSSL REQUIRED)
>>>>>>> main
find_package(spdlog REQUIRED)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
find_package(SQLite3 REQUIRED)
pkg_check_modules(enet REQUIRED IMPORTED_TARGET libenet)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET fontconfig freetype2 harfbuzz)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(gstreamer REQUIRED IMPORTED_TARGET gstreamer-app-1.0>=1.22 gstreamer-sdp-1.0 gstreamer-webrtc-1.0 gio-2.0)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sodium REQUIRED IMPORTED_TARGET libsodium)

include(GoogleTest)
