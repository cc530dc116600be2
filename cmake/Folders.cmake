# Every folder gives two libraries: NAME holds its rules and knows Qt Core at most, NAME_ui holds the
# windows in its sub-folder ui/.

# Qt's headers are compiled once for all rules and once for all windows.
function(add_shared_headers name qt_module)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${qt_module})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <functional> <map> <optional> <ranges> <span> <variant> <vector>
        <QDateTime> <QDir> <QString> <QStringList> ${ARGN})
endfunction()

add_shared_headers(rule_headers Qt6::Core)
add_shared_headers(window_headers Qt6::PrintSupport
    <QApplication> <QBoxLayout> <QComboBox> <QDialog> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit>
    <QMessageBox> <QPainter> <QPushButton> <QStyledItemDelegate> <QTableView> <QTimer>)

function(add_sources_as name headers)
    if(NOT ARGN)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_precompile_headers(${name} REUSE_FROM ${headers})
endfunction()

function(link_publicly name)
    set_property(TARGET ${name} APPEND PROPERTY LINK_LIBRARIES ${ARGN})
    set_property(TARGET ${name} APPEND PROPERTY INTERFACE_LINK_LIBRARIES ${ARGN})
endfunction()

# add_folder(NAME [ON folder_below])
function(add_folder name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" ON "")
    file(GLOB_RECURSE rules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${name}/*.cpp ${PROJECT_SOURCE_DIR}/${name}/*.h)
    file(GLOB_RECURSE windows CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/${name}/ui/*.cpp ${PROJECT_SOURCE_DIR}/${name}/ui/*.h)
    list(REMOVE_ITEM rules ${windows} ${PROJECT_SOURCE_DIR}/${name}/main.cpp)

    add_sources_as(${name} rule_headers ${rules})
    add_sources_as(${name}_ui window_headers ${windows})
    # By itself AUTOMOC overlooks a header that is new to an existing build.
    set_target_properties(${name}_ui PROPERTIES AUTOMOC ON AUTOGEN_TARGET_DEPENDS "${windows}")
    link_publicly(${name} Qt6::Core ${arg_ON})
    link_publicly(${name}_ui Qt6::PrintSupport ${name} $<$<BOOL:${arg_ON}>:${arg_ON}_ui>)
endfunction()
