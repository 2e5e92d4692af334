#include "app/VelmiraApp.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int)
{
    CVelmiraApp theApp;
    theApp.InitInstance(commandLine);
    return 0;
}
