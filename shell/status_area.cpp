#include "shell/status_area.h"

namespace tv {

void PaintStatusArea(ui::Canvas& canvas, const StatusAreaText& text) {
  constexpr int kX = 10, kY = 80;
  constexpr ui::Color kHeading{0, 200, 200}, kName{0, 200, 0}, kRule{150, 0, 0};
  canvas.SetFont("Arial", 9, 400);
  const int lineHeight = canvas.CharHeight() + canvas.ExternalLeading();
  const bool selected = !text.employerCode.empty();

  canvas.DrawText(kX, kY, selected ? "Empregador selecionado:" : "ATENÇÃO - Não há empregador selecionado.",
                  kHeading);
  int y = kY + lineHeight * 3 / 2;
  const std::string second = selected ? text.employerName : "Cadastre e depois selecione o empregador.";
  canvas.DrawText(kX, y, second, kName);
  if (!selected) return;
  y += lineHeight * 13 / 10;
  canvas.DrawLine(kX, y, kX + canvas.TextWidth(second), y, 2, kRule);
  y += lineHeight / 2;
  canvas.DrawText(kX, y, text.employerCode, kName);
}

}  // namespace tv
