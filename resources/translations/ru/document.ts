<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Adjustments</name>
    <message>
        <source>Levels</source>
        <translation>Уровни</translation>
    </message>
    <message>
        <source>Curves</source>
        <translation>Кривые</translation>
    </message>
    <message>
        <source>Hue/Saturation</source>
        <translation>Цветовой тон/Насыщенность</translation>
    </message>
    <message>
        <source>Color Balance</source>
        <translation>Цветовой баланс</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Инверсия</translation>
    </message>
    <message>
        <source>Threshold</source>
        <translation>Порог</translation>
    </message>
    <message>
        <source>Posterize</source>
        <translation>Постеризация</translation>
    </message>
    <message>
        <source>HueSaturation</source>
        <translation>Цветовой тон/Насыщенность</translation>
    </message>
    <message>
        <source>BrightnessContrast</source>
        <translation>Яркость/Контраст</translation>
    </message>
    <message>
        <source>Brigtness/Contrast</source>
        <translation>Яркость/Контраст</translation>
    </message>
</context>
<context>
    <name>Combiners</name>
    <message>
        <source>Pass Through</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Dissolve</source>
        <translation>Растворение</translation>
    </message>
    <message>
        <source>Darken</source>
        <translation>Замена тёмным</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Color Burn</source>
        <translation>Затемнение основы</translation>
    </message>
    <message>
        <source>Lighten</source>
        <translation>Замена светлым</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Color Dodge</source>
        <translation>Осветление основы</translation>
    </message>
    <message>
        <source>Linear Dodge</source>
        <translation>Линейный осветлитель</translation>
    </message>
    <message>
        <source>Overlay</source>
        <translation>Перекрытие</translation>
    </message>
    <message>
        <source>Soft Light</source>
        <translation>Мягкий свет</translation>
    </message>
    <message>
        <source>Hard Light</source>
        <translation>Жёсткий свет</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Разница</translation>
    </message>
    <message>
        <source>Exclusion</source>
        <translation>Исключение</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Divide</source>
        <translation>Разделить</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>copy</source>
        <translation>копия</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Слой %1</translation>
    </message>
    <message>
        <source> Delete the group &apos;%1&apos; and its contents or delete only the group ?</source>
        <translation>Удалить группу «%1» вместе с содержимым или только саму группу?</translation>
    </message>
    <message>
        <source>Checkpoint %1</source>
        <translation>Контрольная точка %1</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Группа %1</translation>
    </message>
    <message>
        <source>Selection %1</source>
        <translation>Выделение %1</translation>
    </message>
</context>
<context>
    <name>DocumentFilters</name>
    <message>
        <source>Work Space not defined</source>
        <translation>Рабочая область не задана</translation>
    </message>
    <message>
        <source>Work Space in transaction</source>
        <translation>Рабочая область занята транзакцией</translation>
    </message>
</context>
<context>
    <name>LayerEffects</name>
    <message>
        <source>Emboss</source>
        <translation>Тиснение</translation>
    </message>
    <message>
        <source>Color Overlay</source>
        <translation>Наложение цвета</translation>
    </message>
    <message>
        <source>Drop Shadow</source>
        <translation>Тень</translation>
    </message>
    <message>
        <source>Inner Shadow</source>
        <translation>Внутренняя тень</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Глянец</translation>
    </message>
    <message>
        <source>Outer Glow</source>
        <translation>Внешнее свечение</translation>
    </message>
    <message>
        <source>Inner Glow</source>
        <translation>Внутреннее свечение</translation>
    </message>
    <message>
        <source>Color Stroke</source>
        <translation>Обводка</translation>
    </message>
    <message>
        <source>Bevel</source>
        <translation>Скос</translation>
    </message>
    <message>
        <source>Scarf</source>
        <translation>Контурное тиснение</translation>
    </message>
</context>
<context>
    <name>UndoRedo</name>
    <message>
        <source>Open</source>
        <translation>Открытие</translation>
    </message>
    <message>
        <source>Auto Save</source>
        <translation>Автосохранение</translation>
    </message>
    <message>
        <source>Position State</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>Delete States</source>
        <translation>Удаление состояний</translation>
    </message>
    <message>
        <source>End Group</source>
        <translation>Конец группы</translation>
    </message>
    <message>
        <source>Flip State</source>
        <translation>Отражение</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставка</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублирование</translation>
    </message>
    <message>
        <source>New Layer</source>
        <translation>Новый слой</translation>
    </message>
    <message>
        <source>New Artistic</source>
        <translation>Новый художественный слой</translation>
    </message>
    <message>
        <source>Group Layers</source>
        <translation>Группировка слоёв</translation>
    </message>
    <message>
        <source>New Group</source>
        <translation>Новая группа</translation>
    </message>
    <message>
        <source>New Layer Mask</source>
        <translation>Новая маска слоя</translation>
    </message>
    <message>
        <source>Apply Layer Mask</source>
        <translation>Применение маски слоя</translation>
    </message>
    <message>
        <source>Remove Layers</source>
        <translation>Удаление слоёв</translation>
    </message>
    <message>
        <source>Remove Layer Mask</source>
        <translation>Удаление маски слоя</translation>
    </message>
    <message>
        <source>Remove Layer Effect</source>
        <translation>Удаление эффекта слоя</translation>
    </message>
    <message>
        <source>Remove Layer Effects</source>
        <translation>Удаление эффектов слоя</translation>
    </message>
    <message>
        <source>Ungroup Layers</source>
        <translation>Разгруппировка слоёв</translation>
    </message>
    <message>
        <source>Remove Layer</source>
        <translation>Удаление слоя</translation>
    </message>
    <message>
        <source>Duplicate Layer Effect</source>
        <translation>Дублирование эффекта слоя</translation>
    </message>
    <message>
        <source>Duplicate Layer Effects</source>
        <translation>Дублирование эффектов слоя</translation>
    </message>
    <message>
        <source>Copy Layer Effect</source>
        <translation>Копирование эффекта слоя</translation>
    </message>
    <message>
        <source>Copy Layer Effects</source>
        <translation>Копирование эффектов слоя</translation>
    </message>
    <message>
        <source>Copy Layer Mask</source>
        <translation>Копирование маски слоя</translation>
    </message>
    <message>
        <source>Duplicate Layer</source>
        <translation>Дублирование слоя</translation>
    </message>
    <message>
        <source>Duplicate Layers</source>
        <translation>Дублирование слоёв</translation>
    </message>
    <message>
        <source>Copy Layer</source>
        <translation>Копирование слоя</translation>
    </message>
    <message>
        <source>Copy Layers</source>
        <translation>Копирование слоёв</translation>
    </message>
    <message>
        <source>Bring To Front</source>
        <translation>На передний план</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Переложить вперёд</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Переложить назад</translation>
    </message>
    <message>
        <source>Send To Back</source>
        <translation>На задний план</translation>
    </message>
    <message>
        <source>Show Layers</source>
        <translation>Показ слоёв</translation>
    </message>
    <message>
        <source>Hide Layers</source>
        <translation>Скрытие слоёв</translation>
    </message>
    <message>
        <source>Show Layer</source>
        <translation>Показ слоя</translation>
    </message>
    <message>
        <source>Hide Layer</source>
        <translation>Скрытие слоя</translation>
    </message>
    <message>
        <source>Disable All Effects</source>
        <translation>Отключение всех эффектов</translation>
    </message>
    <message>
        <source>Enable All Effects</source>
        <translation>Включение всех эффектов</translation>
    </message>
    <message>
        <source>Disable Effect</source>
        <translation>Отключение эффекта</translation>
    </message>
    <message>
        <source>Enable Effect</source>
        <translation>Включение эффекта</translation>
    </message>
    <message>
        <source>Layer Link Mask</source>
        <translation>Связывание маски слоя</translation>
    </message>
    <message>
        <source>Layer Unlink Mask</source>
        <translation>Отвязка маски слоя</translation>
    </message>
    <message>
        <source>Disable Layer Mask</source>
        <translation>Отключение маски слоя</translation>
    </message>
    <message>
        <source>Enable Layer Mask</source>
        <translation>Включение маски слоя</translation>
    </message>
    <message>
        <source>Lock State Changed</source>
        <translation>Изменение блокировки</translation>
    </message>
    <message>
        <source>Lock Selection</source>
        <translation>Блокировка выделения</translation>
    </message>
    <message>
        <source>Unlock Selection</source>
        <translation>Снятие блокировки выделения</translation>
    </message>
    <message>
        <source>Include Alpha to Selection</source>
        <translation>Добавление альфа-канала к выделению</translation>
    </message>
    <message>
        <source>Exclude Alpha from Selection</source>
        <translation>Вычитание альфа-канала из выделения</translation>
    </message>
    <message>
        <source>Intersect Alpha with Selection</source>
        <translation>Пересечение альфа-канала с выделением</translation>
    </message>
    <message>
        <source>Include Mask to Selection</source>
        <translation>Добавление маски к выделению</translation>
    </message>
    <message>
        <source>Exclude Mask from Selection</source>
        <translation>Вычитание маски из выделения</translation>
    </message>
    <message>
        <source>Intersect Mask with Selection</source>
        <translation>Пересечение маски с выделением</translation>
    </message>
    <message>
        <source>Rasterize Layer</source>
        <translation>Растрирование слоя</translation>
    </message>
    <message>
        <source>Merge All</source>
        <translation>Объединение всех слоёв</translation>
    </message>
    <message>
        <source>Merge Visible</source>
        <translation>Объединение видимых</translation>
    </message>
    <message>
        <source>Merge Group</source>
        <translation>Объединение группы</translation>
    </message>
    <message>
        <source>Merge Layers</source>
        <translation>Объединение слоёв</translation>
    </message>
    <message>
        <source>Copy Selection</source>
        <translation>Копирование выделения</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделение всего</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Отмена выделения</translation>
    </message>
    <message>
        <source>Reselect</source>
        <translation>Повторное выделение</translation>
    </message>
    <message>
        <source>Inverse select</source>
        <translation>Инверсия выделения</translation>
    </message>
    <message>
        <source>Delete Selection</source>
        <translation>Удаление выделения</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезание</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Clear Channels</source>
        <translation>Очистка каналов</translation>
    </message>
    <message>
        <source>New Layer By Cut</source>
        <translation>Новый слой вырезанием</translation>
    </message>
    <message>
        <source>New Layer By Copy</source>
        <translation>Новый слой копированием</translation>
    </message>
    <message>
        <source>Clear Guidelines</source>
        <translation>Удаление направляющих</translation>
    </message>
</context>
</TS>
