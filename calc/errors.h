#pragma once

#include <stdexcept>
#include <string>

namespace tolvex {

// One family of errors, each carrying the message the error box shows.
// A failed command throws one of these; the shell reports it and goes on.
class Error : public std::runtime_error {
 public:
  explicit Error(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message. what() ends at the first NUL byte, and a field's
  // text, which a conversion error quotes, may hold one.
  const std::string& message() const noexcept { return message_; }
  // The class name as the user-facing reports name it.
  virtual const char* className() const noexcept = 0;

 private:
  std::string message_;
};

// Typed text that reads as no number.
class EConvertError : public Error {
 public:
  using Error::Error;
  const char* className() const noexcept override { return "EConvertError"; }
};

// A fault of the extended arithmetic. After one, the shell resets the
// floating-point state before the next command.
class EMathError : public Error {
 public:
  using Error::Error;
};

class EInvalidOp : public EMathError {
 public:
  EInvalidOp() : EMathError("Invalid floating point operation") {}
  const char* className() const noexcept override { return "EInvalidOp"; }
};

class EZeroDivide : public EMathError {
 public:
  EZeroDivide() : EMathError("Floating point division by zero") {}
  const char* className() const noexcept override { return "EZeroDivide"; }
};

class EOverflow : public EMathError {
 public:
  EOverflow() : EMathError("Floating point overflow") {}
  const char* className() const noexcept override { return "EOverflow"; }
};

}  // namespace tolvex
