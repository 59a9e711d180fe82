// In real windows: closing with changes not saved asks first, Esc on an
// open drop-down closes only the drop-down, a refused value stays selected
// in its control, and a refusal at saving puts the focus on the field.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest/QTest>

#include "platform/ui/controls.h"
#include "platform/ui/message_box.h"
#include "tests/qt/qt_fixture.h"
#include "text/control_forms.h"

namespace tv::test {
namespace {

const char kForm[] = R"(DIALOG TQFORM "Cadastro de Teste" 0 0 220 100
LTEXT -1 "&Nome:" 7 9 40 8
EDIT 100 "" 50 7 100 12
LTEXT -1 "&Tipo:" 7 25 40 8
COMBO 101 "" 50 23 100 60 DROPLIST
LTEXT -1 "Salário &base:" 7 41 40 8
EDIT 102 "" 50 39 60 12
DEFPUSHBUTTON 300 "&Salvar" 110 80 50 14
PUSHBUTTON 2 "&Fechar" 165 80 50 14
END
)";

// Field 100 refuses "x" on leaving it; the save asks for the salary.
bool FormProc(ui::Dialog& d, const ui::Event& e) {
  if (e.message == ui::Message::Init) {
    ui::AddItem(d, 101, "1 - Mensal");
    ui::AddItem(d, 101, "2 - Semanal");
    d.GuardChanges(300);
    return true;
  }
  if (e.message != ui::Message::Command) return false;
  if (e.id == 100 && e.notify == ui::Notify::LostFocus && ui::GetText(d, 100) == "x") {
    RefuseTypedValue(d, 100, "x", "Nome inválido.");
    return true;
  }
  if (e.id == 300 && e.notify == ui::Notify::Clicked) {
    if (ui::GetText(d, 102).empty()) {
      ui::MessageBox(&d, "Informe o salário base.", "Cadastro", ui::kIconError);
      d.SetFocus(102);
      return true;
    }
    d.End(1);
    return true;
  }
  return false;
}

class UnsavedAndRefusedTest : public QtTest {
 protected:
  void SetUp() override {
    QtTest::SetUp();
    AddTemplate(kForm);
  }
};

TEST_F(UnsavedAndRefusedTest, EscAsksToSaveButFirstClosesAnOpenDropDown) {
  std::string question;
  bool popupClosed = false, stillOpen = false;
  std::shared_ptr<bool> done = Play({
      InWindow("Cadastro de Teste",
               [] {
                 ControlWidget(100)->setFocus();
                 QTest::keyClicks(ControlWidget(100), "Ana");
                 auto* combo = qobject_cast<QComboBox*>(ControlWidget(101));
                 combo->setFocus();
                 combo->showPopup();
               }),
      Step([] { return QApplication::activePopupWidget() != nullptr; },
           [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); }),
      [&] {
        popupClosed = QApplication::activePopupWidget() == nullptr;
        stillOpen = qobject_cast<QMessageBox*>(TopModal()) == nullptr && TopModal() &&
                    TopModal()->windowTitle() == "Cadastro de Teste";
        Press(Qt::Key_Escape);
      },
      When<QMessageBox>([&] {
        auto* box = qobject_cast<QMessageBox*>(TopModal());
        question = box->text().toStdString();
        EXPECT_EQ(box->buttons().size(), 3);
        Press(Qt::Key_Escape);  // Cancelar: the dialog stays
      }),
      InWindow("Cadastro de Teste", [] { Press(Qt::Key_Escape); }),
      When<QMessageBox>([] {
        for (QAbstractButton* b : qobject_cast<QMessageBox*>(TopModal())->buttons())
          if (b->text() == "Não") b->click();
      }),
  });
  intptr_t result = ui::DialogBox("TQFORM", nullptr, FormProc);
  WaitUntil(done);
  EXPECT_TRUE(popupClosed);
  EXPECT_TRUE(stillOpen) << "Esc on the drop-down closed the dialog";
  EXPECT_EQ(question, "Deseja salvar as alterações?");
  EXPECT_EQ(result, 0);
}

TEST_F(UnsavedAndRefusedTest, ARefusedValueStaysSelectedAndTheFocusGoesToTheRefusedField) {
  std::string caption, kept, selected, focusAfterRefusal, focusAfterSave;
  std::shared_ptr<bool> done = Play({
      InWindow("Cadastro de Teste",
               [] {
                 ControlWidget(100)->setFocus();
                 QTest::keyClicks(ControlWidget(100), "x");
                 Press(Qt::Key_Tab);
               }),
      When<QMessageBox>([&] {
        caption = TopModal()->windowTitle().toStdString();
        Press(Qt::Key_Return);
      }),
      InWindow("Cadastro de Teste",
               [&] {
                 auto* edit = qobject_cast<QLineEdit*>(ControlWidget(100));
                 kept = edit->text().toStdString();
                 selected = edit->selectedText().toStdString();
                 focusAfterRefusal = Focused() ? Focused()->objectName().toStdString() : "";
                 QTest::keyClicks(edit, "Ana");
                 ControlWidget(101)->setFocus();
                 QTest::mouseClick(ControlWidget(300), Qt::LeftButton);
               }),
      When<QMessageBox>([] { Press(Qt::Key_Return); }),
      InWindow("Cadastro de Teste",
               [&] {
                 focusAfterSave = Focused() ? Focused()->objectName().toStdString() : "";
                 QTest::keyClicks(ControlWidget(102), "1.000,00");
                 QTest::mouseClick(ControlWidget(300), Qt::LeftButton);
               }),
  });
  intptr_t result = ui::DialogBox("TQFORM", nullptr, FormProc);
  WaitUntil(done);
  EXPECT_EQ(caption, "Nome");
  EXPECT_EQ(kept, "x");
  EXPECT_EQ(selected, "x");
  EXPECT_EQ(focusAfterRefusal, "100");
  EXPECT_EQ(focusAfterSave, "102");
  EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace tv::test
