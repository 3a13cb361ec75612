<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>BrushTool</name>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Post processing changes the scale, it&apos;s not support by tool</source>
        <translation>Инструмент недоступен после изменения размера (параметр «Вписать изображение в рамку» на вкладке «Рамка»).
Отключите этот параметр, воспользуйтесь инструментом, а затем снова установите флажок.</translation>
    </message>
</context>
<context>
    <name>Brushes</name>
    <message>
        <source>Brush size, px</source>
        <translation>Размер, пикс.</translation>
    </message>
    <message>
        <source>BRUSH_SIZE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Размер&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Максимальная ширина линии, которую рисует инструмент.</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <translation>Жёсткость, %</translation>
    </message>
    <message>
        <source>HARDNESS_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Жёсткость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Степень размытия внешнего края. Чем больше значение, тем жёстче край кисти.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>Common</comment>
        <translation>Сила, %</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Интенсивность эффекта затемнения.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Интенсивность эффекта осветления.</translation>
    </message>
    <message>
        <source>Range</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>BurnTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Диапазон&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Способ обработки пикселей:&lt;br&gt;&lt;b&gt;Тени&lt;/b&gt;. Тёмные области обрабатываются сильнее светлых.&lt;br&gt;&lt;b&gt;Средние тона&lt;/b&gt;. Кисть одинаково действует на светлые и тёмные области.&lt;br&gt;&lt;b&gt;Света&lt;/b&gt;. Светлые области изображения обрабатываются сильнее тёмных.</translation>
    </message>
    <message>
        <source>DodgeTool_HINT_Range</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Диапазон&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Способ обработки пикселей:&lt;br&gt;&lt;b&gt;Тени&lt;/b&gt;. Тёмные области обрабатываются сильнее светлых.&lt;br&gt;&lt;b&gt;Средние тона&lt;/b&gt;. Кисть одинаково действует на светлые и тёмные области.&lt;br&gt;&lt;b&gt;Света&lt;/b&gt;. Светлые области изображения обрабатываются сильнее тёмных.</translation>
    </message>
    <message>
        <source>Shadows</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Тени</translation>
    </message>
    <message>
        <source>Midtones</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Средние тона</translation>
    </message>
    <message>
        <source>Highlights</source>
        <comment>DodgeTool/BurnTool</comment>
        <translation>Света</translation>
    </message>
    <message>
        <source>Hardness, %</source>
        <comment>HistoryBrush</comment>
        <translation>Жёсткость, %</translation>
    </message>
    <message>
        <source>All_HINT_Hardness</source>
        <comment>HistoryBrush</comment>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Жёсткость&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Размытость краёв инструмента. Чем больше значение, тем жёстче край кисти.</translation>
    </message>
    <message>
        <source>HistoryBrush_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Степень восстановления исходного состояния. При малых значениях восстановление слабее и сильнее смешивается с эффектом; при 100% исходное изображение восстанавливается полнее.</translation>
    </message>
    <message>
        <source>Restore Original</source>
        <translation>Восстановить оригинал</translation>
    </message>
    <message>
        <source>RESTORE_PARAM_HINT</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Восстановить оригинал&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Если флажок установлен, кисть правит все изменения, ослабляя эффект Virn, а также результат других инструментов постобработки. Если флажок снят, кисть правит только изменения, сделанные инструментами, и не затрагивает эффект Virn.</translation>
    </message>
    <message>
        <source>Strength, %</source>
        <comment>SmudgeTool</comment>
        <translation>Сила, %</translation>
    </message>
    <message>
        <source>SmudgeTool_HINT_Strength</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Сила&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Интенсивность размазывания краски в мазке. Чем больше значение, тем сильнее размазывается цвет.</translation>
    </message>
    <message>
        <source>Point Sample</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>3 x 3 Average</source>
        <translation>Среднее 3 × 3</translation>
    </message>
    <message>
        <source>5 x 5 Average</source>
        <translation>Среднее 5 × 5</translation>
    </message>
    <message>
        <source>11 x 11 Average</source>
        <translation>Среднее 11 × 11</translation>
    </message>
    <message>
        <source>31 x 31 Average</source>
        <translation>Среднее 31 × 31</translation>
    </message>
    <message>
        <source>51 x 51 Average</source>
        <translation>Среднее 51 × 51</translation>
    </message>
    <message>
        <source>Show Sampling Ring</source>
        <translation>Показывать цветовое кольцо</translation>
    </message>
</context>
<context>
    <name>CropEditor</name>
    <message>
        <source>Shield Color</source>
        <translation>Цвет затенения</translation>
    </message>
    <message>
        <source>HINT_ComponentCurrentColor</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Цвет затенения&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Затеняет часть изображения, которая будет обрезана, выбранными вами цветом и непрозрачностью. На результат не влияет.</translation>
    </message>
    <message>
        <source>Opacity:</source>
        <translation>Непрозрачность:</translation>
    </message>
</context>
<context>
    <name>CropToolUI</name>
    <message>
        <source>Invalid size for crop operation.</source>
        <translation>Рамка слишком мала: кадр должен быть не меньше 5 пикселей в ширину и 5 пикселей в высоту.</translation>
    </message>
    <message>
        <source>Crop area outside of source rectangle.</source>
        <translation>Область кадрирования выходит за пределы исходного прямоугольника.</translation>
    </message>
    <message>
        <source>The picture cannot be cropped to this frame: a picture with its kind of samples can be cut only without turning, and only if it has transparency.</source>
        <translation>Изображение невозможно кадрировать по этой рамке: изображение с таким типом отсчётов можно обрезать только без поворота и только если у него есть прозрачность.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Внимание</translation>
    </message>
    <message>
        <source>Too small: the effect needs at least %1 pixels on each side, and shows no preview below that.</source>
        <translation>Слишком мало: эффекту нужно не меньше %1 пикселей по каждой стороне, иначе предпросмотр не показывается.</translation>
    </message>
</context>
<context>
    <name>CropToolUIClass</name>
    <message>
        <source>Ratio</source>
        <translation>Пропорции</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>To fix the size</source>
        <translation>Зафиксировать размер</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Without restriction</source>
        <translation>Произвольно</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Оригинал</translation>
    </message>
</context>
<context>
    <name>DocumentTools</name>
    <message>
        <source>HINT_CropTool</source>
        <translation>&lt;FONT COLOR=&quot;#18115A&quot;&gt;&lt;b&gt;Кадрирование&lt;/b&gt;&lt;/FONT&gt;&lt;br&gt;&lt;br&gt;Перетащите рамку, чтобы сдвинуть её, или снаружи рамки, чтобы повернуть. &lt;b&gt;Shift&lt;/b&gt; сохраняет её форму, &lt;b&gt;Alt&lt;/b&gt; — её центр; &lt;b&gt;Ctrl&lt;/b&gt; рисует новую рамку.</translation>
    </message>
</context>
<context>
    <name>OptionsUIClass</name>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Crop Tool</source>
        <translation>Кадрирование</translation>
    </message>
</context>
</TS>
