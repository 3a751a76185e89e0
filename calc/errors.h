#pragma once

#include <stdexcept>
#include <string>

namespace tolvex {

// One family of errors, each carrying the message the error box shows.
// A failed command throws one of these; the shell reports it and goes on.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // The class name as the user-facing reports name it.
  virtual const char* className() const noexcept = 0;
};

// A field text that is not a number.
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
