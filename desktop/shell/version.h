#pragma once

/// The program's version, in the forms in which it is shown, stored and sent.
namespace version {

/// Under this name the service knows the program.
inline constexpr char applicationId[] = "com.corvane.desktop";

inline constexpr char text[] = "3.11.0";
inline constexpr char full[] = "3.11.0.0";
inline constexpr int number = 3110000;

} // namespace version
