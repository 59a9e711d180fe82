#pragma once
// A command whose function the program does not have yet answers with one
// information box: no command is ever silent. A command that gets its
// function simply stops reaching this.
#include "platform/ui/window.h"

namespace tv {

constexpr const char* kNotBuiltText = "Esta função ainda não está disponível nesta versão.";

void ShowNotBuilt(ui::Window* owner);

}  // namespace tv
