<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Nirax::BatchThread</name>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Не удаётся прочитать папку.</translation>
    </message>
    <message>
        <source>The folder cannot be created.</source>
        <translation>Не удаётся создать папку.</translation>
    </message>
    <message>
        <source>The folder is write-protected.</source>
        <translation>Папка защищена от записи.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; exists already.</source>
        <translation>«%1» уже существует.</translation>
    </message>
    <message>
        <source>The chosen format cannot hold this picture.</source>
        <translation>Выбранный формат не может хранить это изображение.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be saved: %2</source>
        <translation>Не удаётся сохранить «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Nirax::VirnBatchThread</name>
    <message>
        <source>Its colors cannot be converted to RGB.</source>
        <translation>Цвета изображения невозможно преобразовать в RGB.</translation>
    </message>
    <message>
        <source>The effect needs at least %1 × %1 pixels.</source>
        <translation>Эффекту нужно не меньше %1 × %1 пикселей.</translation>
    </message>
    <message>
        <source>The decoration cannot be applied. Its texture may be missing.</source>
        <translation>Не удаётся применить оформление. Возможно, отсутствует его текстура.</translation>
    </message>
    <message>
        <source>It cannot be brought back to its size.</source>
        <translation>Не удаётся вернуть изображению исходный размер.</translation>
    </message>
</context>
<context>
    <name>Nirax::Worker</name>
    <message>
        <source>There is not enough memory.</source>
        <translation>Недостаточно памяти.</translation>
    </message>
</context>
</TS>
