#pragma once
// The product the installer serves: its name in shortcuts and messages, its
// program file and where it is installed.
namespace tv::installer {

constexpr char kDisplayName[] = "Tirvano4";
constexpr char kProgramFile[] = "tv0";
// The product folder below the operator's home folder.
constexpr char kProductFolder[] = "Tavu/Tirvano";
// The applications-menu group the menu entry goes into.
constexpr char kMenuGroup[] = "Quelba";
// The icon the desktop entries name (installed with the package).
constexpr char kIconName[] = "tirvano";

// The Windows edition of the product, for workstations that share the data
// folder: its program file and product folder on those workstations.
constexpr char kWindowsProgramFile[] = "Tv0.exe";
constexpr char kWindowsProductFolder[] = "C:\\Tavu\\Tirvano";

}  // namespace tv::installer
