#include "shell.h"

int main(int argc, char** argv) {
  return tolvex::RunProgram(argc, argv, &tolvex::CreateMainWindow);
}
