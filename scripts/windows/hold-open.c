/* Holds a file open without sharing for some milliseconds, as a display program may while it reads. */
#include <stdlib.h>
#include <windows.h>

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3)
        return 2;
    HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, NULL, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    Sleep((DWORD)_wtoi(argv[2]));
    CloseHandle(file);
    return 0;
}
