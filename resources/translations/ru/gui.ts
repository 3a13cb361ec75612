<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>EvalProgressBar</name>
    <message>
        <source>Stop</source>
        <comment>progress bar button</comment>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>progress bar button</comment>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>Nirax::GUI::NiraxImage</name>
    <message>
        <source>Load Image</source>
        <translation>Загрузить изображение</translation>
    </message>
    <message>
        <source>The image &quot;%1&quot; cannot be read.</source>
        <translation>Не удаётся прочитать изображение «%1».</translation>
    </message>
</context>
</TS>
