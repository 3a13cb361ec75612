<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Nirax::Style::Skin</name>
    <message>
        <source>This is not a color.</source>
        <translation>これは色ではありません。</translation>
    </message>
    <message>
        <source>%1 is missing or cannot be read.</source>
        <translation>%1 がないか、読み取れません。</translation>
    </message>
    <message>
        <source>This is not a palette.</source>
        <translation>これはパレットではありません。</translation>
    </message>
    <message>
        <source>%1 gives no Window color.</source>
        <translation>%1 に Window の色がありません。</translation>
    </message>
</context>
<context>
    <name>Nirax::Style::StyleManager</name>
    <message>
        <source>The theme &quot;%1&quot; cannot be used.</source>
        <translation>テーマ「%1」は使用できません。</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>クラシック</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
</context>
</TS>
