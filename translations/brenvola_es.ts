<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClassSettingsDialog</name>
    <message>
        <source>Pupils may &amp;show the answer</source>
        <translation>Los alumnos pueden &amp;ver la respuesta</translation>
    </message>
    <message>
        <source>Class Settings</source>
        <translation>Ajustes de la clase</translation>
    </message>
    <message>
        <source>Free: each pupil chooses</source>
        <translation>Libre: cada alumno elige</translation>
    </message>
    <message>
        <source>&amp;Class:</source>
        <translation>&amp;Clase:</translation>
    </message>
    <message>
        <source>&amp;Digits:</source>
        <translation>C&amp;ifras:</translation>
    </message>
    <message>
        <source>&amp;Multipliers:</source>
        <translation>&amp;Multiplicadores:</translation>
    </message>
</context>
<context>
    <name>DayChart</name>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <comment>a day of the chart</comment>
        <translation>d 'de' MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n exercise(s)</source>
        <translation><numerusform>%1: %n ejercicio</numerusform><numerusform>%1: %n ejercicios</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n exercise(s) solved in the last %1 days</source>
        <translation><numerusform>%n ejercicio resuelto en los últimos %1 días</numerusform><numerusform>%n ejercicios resueltos en los últimos %1 días</numerusform></translation>
    </message>
    <message>
        <source>No exercises solved in the last %1 days.</source>
        <translation>Ningún ejercicio resuelto en los últimos %1 días.</translation>
    </message>
</context>
<context>
    <name>Guide</name>
    <message>
        <source>Just write zero!</source>
        <translation>¡Solo escribe cero!</translation>
    </message>
    <message>
        <source>Just write down the number %1!</source>
        <translation>¡Solo escribe la cifra %1!</translation>
    </message>
    <message>
        <source>Add %1 to itself. Write down the result.</source>
        <translation>Suma %1 consigo mismo. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Add %1 to itself. Carry Tens. Write down the result.</source>
        <translation>Suma %1 consigo mismo. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just write down any Carried Tens.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo escribe las llevadas, si las hay.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the resulting number. Write down the result.</source>
        <translation>A DIEZ réstale %1. Duplica el número que obtienes. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Double the resulting number. Since the original number %1 is odd, add FIVE. Write down the result.</source>
        <translation>Primero, a diez réstale %1. Duplica el número que obtienes. Como %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine. Double the result. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>A nueve réstale %1. Duplica el resultado. Suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Double the result. Since %1 is an odd number, add FIVE. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primero, a nueve réstale %1. Duplica el resultado. Como %1 es impar, suma CINCO. Suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number and subtract TWO. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo di la MITAD de esa cifra, sin el resto, y réstale DOS. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Ten. Write down the result.</source>
        <translation>A diez réstale %1. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Ten. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Primero, a diez réstale %1. Como %1 es impar, suma cinco. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from Nine, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>A nueve réstale %1 y luego suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>First Subtract %1 from Nine. Since %1 is an odd number, add Five, then add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Primero, a nueve réstale %1. Como %1 es impar, suma cinco y luego suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number and subtract one. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo di la mitad de esa cifra, sin el resto, y réstale uno. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, write down Zero.</source>
        <translation>Como %1 es par, escribe cero.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, write down Five.</source>
        <translation>Como %1 es impar, escribe cinco.</translation>
    </message>
    <message>
        <source>Since %1 is an even number, say Zero, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 es par, di cero y luego suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Since %1 is an odd number, say Five, then add half the preceding number of the multiplicand. Drop any fraction. Write down the result.</source>
        <translation>Como %1 es impar, di cinco y luego suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo di la mitad de esa cifra. No cuentes el resto. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Write down the result.</source>
        <translation>Di la cifra. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE. Write down the result.</source>
        <translation>Di la cifra. Como %1 es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di la cifra. Suma la mitad de la cifra de su derecha. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Say the number. Since %1 is an odd number, add FIVE, then add HALF the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Di la cifra. Como %1 es impar, suma CINCO y luego suma la MITAD de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say HALF the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo di la MITAD de esa cifra. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Write down the result.</source>
        <translation>Duplica la cifra. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Write down the result.</source>
        <translation>Duplica la cifra. Como %1 es impar, suma cinco. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Duplica la cifra. Suma la mitad de la cifra de su derecha. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Double the number. Since %1 is an odd number, add Five. Add half the preceding number of the multiplicand. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Duplica la cifra. Como %1 es impar, suma cinco. Suma la mitad de la cifra que está a la derecha del %1. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just say half the last number. Drop any fraction. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo di la mitad de esa cifra. No cuentes el resto. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Double the result. Write down the result.</source>
        <translation>A DIEZ réstale %1. Duplica el resultado. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Double the result. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>A NUEVE réstale %1. Duplica el resultado. Suma la cifra que está a la derecha del %1. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Just reduce the last number by TWO. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Solo réstale DOS a esa cifra. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from TEN. Write down the result.</source>
        <translation>A DIEZ réstale %1. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract %1 from NINE. Add the preceding number of the multiplicand. Carry Tens. Write down the result.</source>
        <translation>A NUEVE réstale %1. Suma la cifra que está a la derecha del %1. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Now you have passed the last number. Say the last number. Reduce it by ONE. Carry Tens. Write down the result.</source>
        <translation>Ya has pasado la cifra que está más a la izquierda. Di esa cifra. Réstale UNO. No olvides las llevadas. Escribe el resultado.</translation>
    </message>
</context>
<context>
    <name>Hearing</name>
    <message>
        <source>units</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>decenas</translation>
    </message>
    <message>
        <source>hundreds</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>unidades de millar</translation>
    </message>
    <message>
        <source>ten-thousands</source>
        <translation>decenas de millar</translation>
    </message>
    <message>
        <source>hundred-thousands</source>
        <translation>centenas de millar</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millones</translation>
    </message>
    <message>
        <source>ten-millions</source>
        <translation>decenas de millón</translation>
    </message>
    <message>
        <source>hundred-millions</source>
        <translation>centenas de millón</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2.</source>
        <translation>Columna de %1: cifra %2 del multiplicando.</translation>
    </message>
    <message>
        <source>%1 column: multiplicand digit %2, neighbor %3.</source>
        <translation>Columna de %1: cifra %2 del multiplicando, cifra de la derecha %3.</translation>
    </message>
    <message>
        <source>%1 column, past the multiplicand: neighbor %2.</source>
        <translation>Columna de %1, a la izquierda del multiplicando: cifra de la derecha %2.</translation>
    </message>
    <message>
        <source>Carried tens: %1.</source>
        <translation>Llevadas: %1.</translation>
    </message>
    <message>
        <source>No carried tens.</source>
        <translation>No hay llevadas.</translation>
    </message>
    <message>
        <source>Ring around the multiplicand's %1 digit</source>
        <translation>Círculo alrededor de la cifra de %1 del multiplicando</translation>
    </message>
    <message>
        <source>Right.</source>
        <translation>Correcto.</translation>
    </message>
    <message>
        <source>%1 is not right.</source>
        <translation>%1 no es correcto.</translation>
    </message>
    <message>
        <source>%1 times %2.</source>
        <translation>%1 por %2.</translation>
    </message>
</context>
<context>
    <name>Keeper</name>
    <message numerus="yes">
        <source>%n exercise(s) wait to be sent to the class's server.</source>
        <translation><numerusform>%n ejercicio espera para enviarse al servidor de la clase.</numerusform><numerusform>%n ejercicios esperan para enviarse al servidor de la clase.</numerusform></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Corvane Brenvola Multiplication</source>
        <translation>Multiplicación Corvane Brenvola</translation>
    </message>
    <message>
        <source>Sets a new exercise on the work sheet</source>
        <translation>Pone un nuevo ejercicio en la hoja de cálculo</translation>
    </message>
    <message>
        <source>Leaves the exercise in hand and empties the work sheet</source>
        <translation>Deja el ejercicio actual y borra la hoja de cálculo</translation>
    </message>
    <message>
        <source>Sets more exercises with the rules and columns you get wrong</source>
        <translation>Pone más ejercicios con las reglas y las columnas que te salen mal</translation>
    </message>
    <message>
        <source>Writes this session's exercises to a file you choose</source>
        <translation>Escribe los ejercicios de esta sesión en un archivo que eliges</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Shows the whole product to the right of the product cells</source>
        <translation>Muestra el producto completo a la derecha de las casillas del producto</translation>
    </message>
    <message>
        <source>Shows a sentence on how to get the digit of the current column</source>
        <translation>Muestra una frase que explica cómo obtener la cifra de la columna actual</translation>
    </message>
    <message>
        <source>Story page</source>
        <translation>Página de la historia</translation>
    </message>
    <message>
        <source>Work page</source>
        <translation>Página de cálculo</translation>
    </message>
    <message>
        <source>About page</source>
        <translation>Página Acerca de</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Progress page</source>
        <translation>Página del progreso</translation>
    </message>
    <message>
        <source>A slate with a worked multiplication</source>
        <translation>Una pizarra con una multiplicación resuelta</translation>
    </message>
    <message>
        <source>Brenvola Multiplication</source>
        <translation>Multiplicación Brenvola</translation>
    </message>
    <message>
        <source>The story of the Brenvola system</source>
        <translation>La historia del sistema Brenvola</translation>
    </message>
    <message>
        <source>Divider between step guide and rule</source>
        <translation>Separador entre la guía paso a paso y la regla</translation>
    </message>
    <message>
        <source>MemoGuideMe</source>
        <translation>MemoGuideMe</translation>
    </message>
    <message>
        <source>Step guide</source>
        <translation>Guía paso a paso</translation>
    </message>
    <message>
        <source>How to get the digit of the current product column</source>
        <translation>Cómo obtener la cifra de la columna actual del producto</translation>
    </message>
    <message>
        <source>MemoAlgorithm</source>
        <translation>MemoAlgorithm</translation>
    </message>
    <message>
        <source>Rule for the multiplier</source>
        <translation>Regla del multiplicador</translation>
    </message>
    <message>
        <source>Multiplicand</source>
        <translation>Multiplicando</translation>
    </message>
    <message>
        <source>Multiplier</source>
        <translation>Multiplicador</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ring around the digit of this step</source>
        <translation>Círculo alrededor de la cifra de este paso</translation>
    </message>
    <message>
        <source>Multiplicand, thousands digit</source>
        <translation>Multiplicando, cifra de las unidades de millar</translation>
    </message>
    <message>
        <source>Multiplicand, hundreds digit</source>
        <translation>Multiplicando, cifra de las centenas</translation>
    </message>
    <message>
        <source>Multiplicand, tens digit</source>
        <translation>Multiplicando, cifra de las decenas</translation>
    </message>
    <message>
        <source>Multiplicand, units digit</source>
        <translation>Multiplicando, cifra de las unidades</translation>
    </message>
    <message>
        <source>Multiplier digit</source>
        <translation>Cifra del multiplicador</translation>
    </message>
    <message>
        <source>showanswer</source>
        <translation>showanswer</translation>
    </message>
    <message>
        <source>Digits written in chalk</source>
        <translation>Cifras escritas con tiza</translation>
    </message>
    <message>
        <source>"%1" is an invalid integer</source>
        <translation>«%1» no es un número entero.</translation>
    </message>
    <message>
        <source>This product has more digits than the work sheet can hold; please use a one-digit multiplier.</source>
        <translation>Este producto tiene demasiadas cifras para la hoja. Usa un multiplicador de una sola cifra, por favor.</translation>
    </message>
    <message>
        <source>The multiplier must be a digit from 0 to 9.</source>
        <translation>El multiplicador tiene que ser una cifra del 0 al 9.</translation>
    </message>
    <message>
        <source>Very Good!</source>
        <translation>¡Muy bien!</translation>
    </message>
    <message>
        <source>Save Progress</source>
        <translation>Guardar el progreso</translation>
    </message>
    <message>
        <source>progress.csv</source>
        <translation>progreso.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The progress could not be saved in %1; please choose another place.</source>
        <translation>No se pudo guardar el progreso en %1; por favor, elige otro lugar.</translation>
    </message>
    <message>
        <source>Tens carried from the units column</source>
        <translation>Llevadas de la columna de unidades</translation>
    </message>
    <message>
        <source>Tens carried from the tens column</source>
        <translation>Llevadas de la columna de decenas</translation>
    </message>
    <message>
        <source>Tens carried from the hundreds column</source>
        <translation>Llevadas de la columna de centenas</translation>
    </message>
    <message>
        <source>Tens carried from the thousands column</source>
        <translation>Llevadas de la columna de unidades de millar</translation>
    </message>
    <message>
        <source>Tens carried from the ten-thousands column</source>
        <translation>Llevadas de la columna de decenas de millar</translation>
    </message>
    <message>
        <source>Product, units digit</source>
        <translation>Producto, cifra de las unidades</translation>
    </message>
    <message>
        <source>Product, tens digit</source>
        <translation>Producto, cifra de las decenas</translation>
    </message>
    <message>
        <source>Product, hundreds digit</source>
        <translation>Producto, cifra de las centenas</translation>
    </message>
    <message>
        <source>Product, thousands digit</source>
        <translation>Producto, cifra de las unidades de millar</translation>
    </message>
    <message>
        <source>Product, ten-thousands digit</source>
        <translation>Producto, cifra de las decenas de millar</translation>
    </message>
    <message>
        <source>Product, hundred-thousands digit</source>
        <translation>Producto, cifra de las centenas de millar</translation>
    </message>
    <message>
        <source>Product, millions digit</source>
        <translation>Producto, cifra de las unidades de millón</translation>
    </message>
    <message>
        <source>Product, ten-millions digit</source>
        <translation>Producto, cifra de las decenas de millón</translation>
    </message>
    <message>
        <source>Product, hundred-millions digit</source>
        <translation>Producto, cifra de las centenas de millón</translation>
    </message>
    <message>
        <source>Answer: the whole product</source>
        <translation>Respuesta: el producto entero</translation>
    </message>
    <message>
        <source>&amp;Story Page</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>&amp;Work Page</source>
        <translation>&amp;Cálculo</translation>
    </message>
    <message>
        <source>&amp;Practice</source>
        <translation>&amp;Práctica</translation>
    </message>
    <message>
        <source>&amp;New Exercise</source>
        <translation>&amp;Nuevo ejercicio</translation>
    </message>
    <message>
        <source>&amp;Clear Sheet</source>
        <translation>&amp;Borrar la hoja</translation>
    </message>
    <message>
        <source>&amp;Digits</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>&amp;1 Digit</source>
        <translation>&amp;1 cifra</translation>
    </message>
    <message>
        <source>&amp;2 Digits</source>
        <translation>&amp;2 cifras</translation>
    </message>
    <message>
        <source>&amp;3 Digits</source>
        <translation>&amp;3 cifras</translation>
    </message>
    <message>
        <source>&amp;4 Digits</source>
        <translation>&amp;4 cifras</translation>
    </message>
    <message>
        <source>&amp;Multipliers</source>
        <translation>&amp;Multiplicadores</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Todos</translation>
    </message>
    <message>
        <source>&amp;0, 1 and 2</source>
        <translation>&amp;0, 1 y 2</translation>
    </message>
    <message>
        <source>&amp;5, 6 and 7</source>
        <translation>&amp;5, 6 y 7</translation>
    </message>
    <message>
        <source>&amp;3 and 4</source>
        <translation>&amp;3 y 4</translation>
    </message>
    <message>
        <source>&amp;8 and 9</source>
        <translation>&amp;8 y 9</translation>
    </message>
    <message>
        <source>&amp;What I Get Wrong</source>
        <translation>&amp;Lo que me sale mal</translation>
    </message>
    <message>
        <source>P&amp;rogress</source>
        <translation>&amp;Progreso</translation>
    </message>
    <message>
        <source>&amp;Save Progress...</source>
        <translation>&amp;Guardar el progreso...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vista</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Actual &amp;Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Show &amp;Answer</source>
        <translation>&amp;Ver la respuesta</translation>
    </message>
    <message>
        <source>&amp;Guide Me</source>
        <translation>&amp;Guíame</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Please type a name.</source>
        <translation>Escribe un nombre, por favor.</translation>
    </message>
    <message>
        <source>%1 is a pupil here already; please choose another name.</source>
        <translation>%1 ya está aquí; elige otro nombre, por favor.</translation>
    </message>
    <message>
        <source>New Pupil</source>
        <translation>Nuevo alumno</translation>
    </message>
    <message>
        <source>The new pupil's name:</source>
        <translation>Nombre del nuevo alumno:</translation>
    </message>
    <message>
        <source>Rename Pupil</source>
        <translation>Renombrar alumno</translation>
    </message>
    <message>
        <source>The pupil's new name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>Forget %1? Every exercise of %1 is deleted from this computer.</source>
        <translation>¿Olvidar a %1? Todos los ejercicios de %1 se borrarán de este ordenador.</translation>
    </message>
    <message>
        <source>P&amp;upil</source>
        <translation>Al&amp;umno</translation>
    </message>
    <message>
        <source>&amp;New Pupil...</source>
        <translation>&amp;Nuevo alumno...</translation>
    </message>
    <message>
        <source>&amp;Rename Pupil...</source>
        <translation>&amp;Renombrar alumno...</translation>
    </message>
    <message>
        <source>&amp;Forget This Pupil...</source>
        <translation>&amp;Olvidar este alumno...</translation>
    </message>
    <message>
        <source>Deletes every exercise of this pupil from this computer</source>
        <translation>Borra todos los ejercicios de este alumno de este ordenador</translation>
    </message>
    <message>
        <source>Show Answer is off.</source>
        <translation>Ver la respuesta está desactivado.</translation>
    </message>
    <message>
        <source>Show Answer is on: %1.</source>
        <translation>Ver la respuesta está activado: %1.</translation>
    </message>
    <message>
        <source>Show Answer is on.</source>
        <translation>Ver la respuesta está activado.</translation>
    </message>
    <message>
        <source>Your exercises of earlier days cannot be read just now, so nothing was saved; please try again later.</source>
        <translation>Ahora mismo no se pueden leer tus ejercicios de días anteriores, así que no se ha guardado nada; vuelve a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Your exercise from last time: %1 times %2.</source>
        <translation>Tu ejercicio de la última vez: %1 por %2.</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <source>The Story of the Brenvola System.</source>
        <translation>La historia del sistema Brenvola.</translation>
    </message>
    <message>
        <source>This is the story of a man called Brenvola, who found
a new way to multiply. With his way you do not need
the times tables at all. You use a few small rules
instead, and you write down the answer one digit at
a time. Brenvola found his rules in a very hard place,
as you will see.</source>
        <translation>Esta es la historia de un hombre llamado Brenvola, que encontró una nueva manera de multiplicar. Con su método no necesitas para nada las tablas de multiplicar. En su lugar, usas unas pocas reglas pequeñas y escribes la respuesta cifra a cifra. Brenvola encontró sus reglas en un lugar muy duro, como vas a ver.</translation>
    </message>
    <message>
        <source>Brenvola was born long ago, in a small town far
away. As a boy he loved numbers more than
anything else. He counted the steps to school, the
birds on the roof and the stars in the sky, and he
kept asking himself whether there might be a
quicker way to do sums. When he grew up, numbers
stayed his best friends.</source>
        <translation>Brenvola nació hace mucho tiempo en un pueblo pequeño muy lejano. De niño, le gustaban los números más que nada en el mundo. Contaba los pasos hasta la escuela, los pájaros del tejado y las estrellas del cielo, y se preguntaba una y otra vez si no habría una manera más rápida de hacer cuentas. Cuando creció, los números siguieron siendo sus mejores amigos.</translation>
    </message>
    <message>
        <source>Then dark times came to his country. Brenvola was
taken away from his home and his family and locked
up in a prison, although he had done nothing wrong.
He stayed there for several years. The prison was
cold, the food was poor and the days were long and
sad. Many people lost all hope in such a place.</source>
        <translation>Entonces llegaron tiempos oscuros a su país. A Brenvola se lo llevaron lejos de su casa y de su familia y lo encerraron en una prisión, aunque no había hecho nada malo. Se quedó allí varios años. La prisión era fría, la comida era mala y los días eran largos y tristes. En un lugar así, mucha gente perdía toda esperanza.</translation>
    </message>
    <message>
        <source>Brenvola did not give up. To keep his mind busy, he
played with numbers in his head. He had no books
and no pencil, so he kept everything in his memory.
Day after day he looked at what happens when a
number is multiplied by 2, by 3, and so on up to 9,
and slowly he found patterns that nobody had
shown him. Every pattern gave him new hope.</source>
        <translation>Brenvola no se rindió. Para mantener la mente ocupada, jugaba con los números en su cabeza. No tenía libros ni lápiz, así que lo guardaba todo en la memoria. Día tras día observaba lo que pasa cuando un número se multiplica por 2, por 3 y así hasta 9, y poco a poco descubrió patrones que nadie le había enseñado. Cada patrón le daba nueva esperanza.</translation>
    </message>
    <message>
        <source>Out of these patterns he made his rules. Each digit
you multiply by has its own short rule, built from a
few mini-rules: take the number, double it, subtract
it from ten or nine, add half of the neighbor, add five
if the number is odd, and carry the tens. With them
you find every digit of the answer without the times
tables, working from right to left.</source>
        <translation>Con esos patrones hizo sus reglas. Cada cifra por la que multiplicas tiene su propia regla corta, hecha de unas pocas minirreglas: tomar la cifra, duplicarla, restarla de diez o de nueve, sumar la mitad de la cifra de la derecha, sumar cinco si la cifra es impar y llevarse las decenas. Con ellas encuentras cada cifra de la respuesta sin las tablas de multiplicar, trabajando de derecha a izquierda.</translation>
    </message>
    <message>
        <source>At last Brenvola was set free. He was tired and
weak, but he had kept his treasure: the rules in his
head. He wrote them down and showed them to
teachers and children, who were surprised how fast
even young pupils could multiply with them.</source>
        <translation>Por fin, Brenvola quedó libre. Estaba cansado y débil, pero había guardado su tesoro: las reglas en su cabeza. Las escribió y se las enseñó a maestros y a niños, que se sorprendieron de lo rápido que incluso los alumnos más pequeños podían multiplicar con ellas.</translation>
    </message>
    <message>
        <source>Later a mathematical institute was opened where
his method was taught to children and grown-ups.
Pupils who had found arithmetic difficult learned
that they could do it, and do it fast. Many of them
began to enjoy numbers for the first time, and soon
the method was known in many places.</source>
        <translation>Más tarde se abrió un instituto de matemáticas donde se enseñaba su método a niños y adultos. Alumnos a los que la aritmética les costaba descubrieron que podían hacerlo, y hacerlo rápido. Muchos de ellos empezaron a disfrutar de los números por primera vez, y pronto el método se conoció en muchos lugares.</translation>
    </message>
    <message>
        <source>The story of Brenvola shows that a hard time does
not have to stop you. Patience and the will to keep
trying can turn even a bad situation into something
good. Remember this the next time a problem looks
too hard for you.</source>
        <translation>La historia de Brenvola muestra que un momento difícil no tiene por qué detenerte. La paciencia y las ganas de seguir intentándolo pueden convertir incluso una mala situación en algo bueno. Recuérdalo la próxima vez que un problema te parezca demasiado difícil.</translation>
    </message>
    <message>
        <source>The story told here comes from a book about the
Brenvola system, written by people who learned the
method and passed it on. You can find books about
the method in your school library or in a public
library. Ask your teacher or the librarian to help you.</source>
        <translation>La historia que se cuenta aquí viene de un libro sobre el sistema Brenvola, escrito por personas que aprendieron el método y lo transmitieron. Puedes encontrar libros sobre el método en la biblioteca de tu escuela o en una biblioteca pública. Pide ayuda a tu maestra o maestro, o a quien trabaje en la biblioteca.</translation>
    </message>
    <message>
        <source>Please note: this program teaches only the basic
multiplication algorithms of the Brenvola system.
The whole system is much larger, and once you know
these rules well, there is a lot more to discover.
Have fun!</source>
        <translation>Ten en cuenta que este programa solo enseña los algoritmos básicos de multiplicación del sistema Brenvola. El sistema completo es mucho más grande, y cuando te sepas bien estas reglas, te quedará mucho más por descubrir. ¡Que te diviertas!</translation>
    </message>
    <message>
        <source>Brenvola Arithmetic</source>
        <translation>Calcular con el método Brenvola</translation>
    </message>
    <message>
        <source>The Brenvola system is another way to multiply, without the
multiplication tables. The tables are results that you have
memorized. The Brenvola system is a combination of memorized
mini-rules, and the mini-rules give you the results.</source>
        <translation>El sistema Brenvola es otra manera de multiplicar, sin las tablas de multiplicar. Las tablas son resultados que te has aprendido de memoria. El sistema Brenvola es una combinación de minirreglas aprendidas de memoria, y las minirreglas te dan los resultados.</translation>
    </message>
    <message>
        <source>Basically the mini-rules are:
Look at the number.
Take the number.
Double the number.
If the number is odd, add five.
Add half of the previous number, always without the fraction.
Add the whole previous number.
Subtract from ten.
Subtract from nine.
Double the result.
Subtract one or two from the last number.
Subtract one or two from half of the last number.
The algorithm of every multiplier combines some of them.</source>
        <translation>Básicamente, las minirreglas son:
Mira la cifra.
Toma la cifra.
Duplica la cifra.
Si la cifra es impar, suma cinco.
Suma la mitad de la cifra de la derecha, siempre sin el resto.
Suma entera la cifra de la derecha.
A diez réstale la cifra.
A nueve réstale la cifra.
Duplica el resultado.
Resta uno o dos a la cifra que está más a la izquierda.
Resta uno o dos a la mitad de la cifra que está más a la izquierda.
El algoritmo de cada multiplicador combina algunas de ellas.</translation>
    </message>
    <message>
        <source>The rules come in four groups of similar rules:
0, 1 and 2 are the simplest. You already know them.
5, 6 and 7 are the next simplest.
3 and 4 are similar to 8 and 9.
8 and 9 form the last group.
Look for the similarities between the rules of a group;
they make the rules easier to remember.</source>
        <translation>Las reglas forman cuatro grupos de reglas parecidas:
0, 1 y 2 son las más sencillas. Ya las conoces.
5, 6 y 7 son las siguientes más sencillas.
3 y 4 se parecen a 8 y 9.
8 y 9 forman el último grupo.
Busca las semejanzas entre las reglas de un grupo; así te será más fácil recordarlas.</translation>
    </message>
    <message>
        <source>How does it work? 
Why do the mini-rules give the right answer? The reasons come
from algebra. When you learn algebra, you will be able to see
why every rule works.</source>
        <translation>¿Cómo funciona? 
¿Por qué las minirreglas dan la respuesta correcta? Las razones vienen del álgebra. Cuando aprendas álgebra, podrás ver por qué funciona cada regla.</translation>
    </message>
    <message>
        <source>The Story Page tells the history of Brenvola, who invented
the method. His history can inspire you to persevere.</source>
        <translation>La página de la historia cuenta la vida de Brenvola, que inventó el método. Su historia puede animarte a no rendirte.</translation>
    </message>
    <message>
        <source>The Work Page presents a multiplication problem to practice.
Click on Work Page in the menu to open it.</source>
        <translation>La página de cálculo te propone una multiplicación para practicar.
Haz clic en «Cálculo» en el menú para abrirla.</translation>
    </message>
    <message>
        <source>Enter a single digit Multiplier.
We recommend that you start with 5.
The rule for five is an easy one to begin with.
Try this order for ease of learning: 5,6,7,8,9,3,4. 
You already know the rules for 1 and 2.</source>
        <translation>Escribe un multiplicador de una sola cifra.
Te recomendamos empezar con el 5.
La regla para multiplicar por 5 es fácil para empezar.
Para aprender más fácilmente, prueba este orden: 5,6,7,8,9,3,4. 
Ya conoces las reglas del 1 y del 2.</translation>
    </message>
    <message>
        <source>The cursor will be placed in the Product fields. 
Read the rules for your multiplier.
Follow the advice given below the product.
Practice each rule until you know it as well as the times table.</source>
        <translation>El cursor se colocará en las casillas del producto. 
Lee las reglas de tu multiplicador.
Sigue los consejos que aparecen debajo del producto.
Practica cada regla hasta que te la sepas tan bien como las tablas de multiplicar.</translation>
    </message>
    <message>
        <source>Incorrect answers are not accepted. If the number you type into the product field does not appear, it is not correct. 
Read the rules and guidelines again.
This is the quick start guide to the program.</source>
        <translation>Las respuestas incorrectas no se aceptan. Si la cifra que escribes en una casilla del producto no aparece, es que no es correcta. 
Vuelve a leer las reglas y los consejos.
Esta es la guía rápida del programa.</translation>
    </message>
    <message>
        <source>Help/ Guide Me
The step by step guidance gives you advice on each step.
You will find it in the box just below the product fields.</source>
        <translation>Ayuda/ Guíame
La guía paso a paso te da un consejo en cada paso.
La encontrarás en el recuadro justo debajo de las casillas del producto.</translation>
    </message>
    <message>
        <source>Help/ Show Answer 
Checking it displays the product to the right of the
product fields.
You may check it while you are working.
Click on it again to uncheck it and remove the answer.</source>
        <translation>Ayuda/ Ver la respuesta 
Si la marcas, el producto aparece a la derecha de las casillas del producto.
Puedes marcarla mientras trabajas.
Vuelve a hacer clic en ella para desmarcarla y quitar la respuesta.</translation>
    </message>
    <message>
        <source>Practice/ Clear Sheet
Press Esc on the work page to leave an exercise and start again.</source>
        <translation>Práctica/ Borrar la hoja
Pulsa Esc en la página de cálculo para dejar un ejercicio y empezar de nuevo.</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1</source>
        <translation>Multiplicación Brenvola %1</translation>
    </message>
    <message>
        <source>Free software (GNU GPL v3+)</source>
        <translation>Software libre (GNU GPL v3+)</translation>
    </message>
    <message>
        <source>Saves only when you ask</source>
        <translation>Solo guarda si lo pides</translation>
    </message>
    <message>
        <source>Found a mistake or a problem?</source>
        <translation>¿Un error o un problema?</translation>
    </message>
    <message>
        <source>Please tell your teacher.</source>
        <translation>Díselo a tu maestra o maestro.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Multiply without the tables!</source>
        <translation>¡Multiplica sin las tablas!</translation>
    </message>
    <message>
        <source>Free software for every classroom</source>
        <translation>Software libre para todas las aulas</translation>
    </message>
    <message>
        <source>GNU GPL version 3 or later</source>
        <translation>GNU GPL versión 3 o posterior</translation>
    </message>
    <message>
        <source>Brenvola Multiplication %1 is free software: you may share it and change it under the GNU General Public License, version 3 or later. It comes with no warranty.</source>
        <translation>Multiplicación Brenvola %1 es software libre: puedes compartirlo y modificarlo según la GNU General Public License, versión 3 o posterior. Se ofrece sin ninguna garantía.</translation>
    </message>
    <message>
        <source>Found a problem? Tell your teacher,</source>
        <translation>¿Un problema? Díselo a tu maestra o maestro</translation>
    </message>
    <message>
        <source>or report it where you got the program.</source>
        <translation>o comunícalo donde conseguiste el programa.</translation>
    </message>
    <message>
        <source>View/ Zoom In, Zoom Out, Actual Size
Zoom In (Ctrl and +) makes the pages larger, up to three times their size.
Zoom Out (Ctrl and -) makes them smaller again.
Actual Size (Ctrl and 0) brings back the size they were made for.
The work page is never smaller than the zoom you choose. In a larger window it grows further, until it fills the window.
The program remembers the zoom for the next time.</source>
        <translation>Vista/ Ampliar, Reducir, Tamaño real
Ampliar (Ctrl y +) hace las páginas más grandes, hasta tres veces su tamaño.
Reducir (Ctrl y -) las vuelve a hacer más pequeñas.
Tamaño real (Ctrl y 0) les devuelve el tamaño para el que se hicieron.
La página de cálculo nunca es más pequeña que el zoom que eliges. En una ventana más grande crece todavía más, hasta llenar la ventana.
El programa recuerda el zoom para la próxima vez.</translation>
    </message>
    <message>
        <source>Enter a Multiplicand.
It can have up to four digits. 
We recommend that you start with a simple number,
like 2222 or 3333.</source>
        <translation>Escribe un multiplicando.
Puede tener hasta cuatro cifras. 
Te recomendamos empezar con un número sencillo, como 2222 o 3333.</translation>
    </message>
    <message>
        <source>Which number is which?
The first number of the multiplicand is its units digit, on the right: start there and work from right to left.
The neighbor of a digit is the digit to its right; the first number has none.
The last number, or left-hand number, is the digit furthest to the left.</source>
        <translation>¿Qué cifra es cuál?
La primera cifra del multiplicando es la de las unidades, la que está más a la derecha: empieza por ella y avanza de derecha a izquierda.
La vecina de una cifra es la cifra de su derecha; la primera cifra no tiene vecina.
La última cifra es la que está más a la izquierda.</translation>
    </message>
    <message>
        <source>When the product is complete, the tutor says "Very Good!" and empties the sheet, with the cursor in the multiplicand for your next problem.</source>
        <translation>Cuando el producto está completo, el programa dice «¡Muy bien!» y borra la hoja. El cursor te espera entonces en el multiplicando para tu próximo ejercicio.</translation>
    </message>
    <message>
        <source>To practice one rule on many numbers, enter a new multiplicand and the same multiplier each time, or let the tutor set exercises for a group of rules under Practice/ Multipliers.</source>
        <translation>Para practicar una regla con muchos números, escribe cada vez un multiplicando nuevo y el mismo multiplicador, o deja que el programa te ponga ejercicios de un grupo de reglas en Práctica/ Multiplicadores.</translation>
    </message>
    <message>
        <source>The Rule
The whole rule for your multiplier is always shown, below the step guide.</source>
        <translation>La regla
La regla completa de tu multiplicador se ve siempre debajo de la guía paso a paso.</translation>
    </message>
    <message>
        <source>Help/ Language
Choose the language of the tutor. The exercise in hand stays as it is.</source>
        <translation>Ayuda/ Idioma
Elige el idioma del programa. El ejercicio que estás haciendo no cambia.</translation>
    </message>
    <message>
        <source>Practice/ New Exercise
The tutor sets an exercise for you and puts the cursor in the product.
Choose how many digits the multiplicand has under Practice/ Digits, and which multipliers you practise under Practice/ Multipliers.
When you have solved one, the next one comes at once.</source>
        <translation>Práctica/ Nuevo ejercicio
El programa te pone un ejercicio y coloca el cursor en el producto.
Elige cuántas cifras tiene el multiplicando en Práctica/ Cifras, y qué multiplicadores practicas en Práctica/ Multiplicadores.
Cuando resuelves uno, el siguiente llega enseguida.</translation>
    </message>
    <message>
        <source>The keyboard
F10 opens the menu bar; the arrow keys move in it, Return chooses and Esc closes it.
TAB moves between the cells of the work page.
Alt with the underlined letter of a menu opens it.</source>
        <translation>El teclado
F10 abre la barra de menús: con las flechas te mueves por ella, Intro elige y Esc la cierra.
La tecla TAB pasa de una casilla a otra en la página de cálculo.
Alt con la letra subrayada de un menú abre ese menú.</translation>
    </message>
    <message>
        <source>This program shows pupils another way to multiply, without the times tables, one digit at a time. Why the method works can be understood through Algebra.</source>
        <translation>Este programa enseña a los alumnos otra manera de multiplicar, sin las tablas, cifra a cifra. Con el álgebra se puede entender por qué funciona el método.</translation>
    </message>
    <message>
        <source>Works offline; your work stays here</source>
        <translation>Sin internet, todo se queda aquí</translation>
    </message>
    <message>
        <source>It needs no network. It keeps your name and your exercises on this computer, so that it knows what you have learned; nothing leaves the computer unless you save your progress.</source>
        <translation>No necesita internet. Guarda tu nombre y tus ejercicios en este ordenador para saber lo que ya has aprendido; nada sale del ordenador, salvo si guardas tu progreso.</translation>
    </message>
    <message>
        <source>Practice/ Multipliers/ What I Get Wrong
The tutor remembers from day to day which rules you know well and which you still get wrong, and sets more exercises with the rules you have not learned yet.
A rule you know well comes back now and then, after a day, a few days, then weeks, so that you keep it; an exercise you slipped on comes back a few exercises later with new numbers.</source>
        <translation>Práctica/ Multiplicadores/ Lo que me sale mal
El programa recuerda de un día para otro qué reglas ya sabes bien y en cuáles todavía te equivocas, y te pone más ejercicios con las reglas que aún no has aprendido.
Una regla que ya sabes vuelve de vez en cuando, al día siguiente, a los pocos días y luego a las semanas, para que no la olvides; un ejercicio en el que te equivocaste vuelve unos ejercicios más tarde con otros números.</translation>
    </message>
    <message>
        <source>Practice/ Progress
Shows how many exercises you solved today and on all days, which rules you have mastered, and how much you practised each day.
Practice/ Save Progress... writes all your exercises to a file for your teacher.
The file has a line for each exercise you solved: your name, when, the numbers, the seconds it took, the wrong tries and their columns, and whether the answer was shown. A spreadsheet opens it.</source>
        <translation>Práctica/ Progreso
Muestra cuántos ejercicios has resuelto hoy y en todos los días, qué reglas ya dominas y cuánto has practicado cada día.
Práctica/ Guardar el progreso... escribe todos tus ejercicios en un archivo para tu maestra o maestro.
El archivo tiene una línea por cada ejercicio resuelto: tu nombre, cuándo, los números, los segundos que tardaste, los fallos y sus columnas, y si se vio la respuesta. Una hoja de cálculo lo abre.</translation>
    </message>
    <message>
        <source>Your work is kept for your class</source>
        <translation>Tu trabajo se guarda para tu clase</translation>
    </message>
    <message>
        <source>It keeps your name and your exercises on this computer and on your class's server, so that it knows what you have learned and your teacher sees it.</source>
        <translation>Guarda tu nombre y tus ejercicios en este ordenador y en el servidor de tu clase, para saber lo que ya has aprendido y para que tu docente lo vea.</translation>
    </message>
</context>
<context>
    <name>ProgressFile</name>
    <message>
        <source>time</source>
        <translation>fecha y hora</translation>
    </message>
    <message>
        <source>multiplicand</source>
        <translation>multiplicando</translation>
    </message>
    <message>
        <source>multiplier</source>
        <translation>multiplicador</translation>
    </message>
    <message>
        <source>product</source>
        <translation>producto</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>wrong tries</source>
        <translation>fallos</translation>
    </message>
    <message>
        <source>wrong columns</source>
        <translation>columnas con fallos</translation>
    </message>
    <message>
        <source>answer shown</source>
        <translation>respuesta vista</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>pupil</source>
        <translation>alumno</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>First step</source>
        <translation>Primer paso</translation>
    </message>
    <message>
        <source>Middle steps</source>
        <translation>Pasos intermedios</translation>
    </message>
    <message>
        <source>Last step</source>
        <translation>Último paso</translation>
    </message>
    <message>
        <source>One digit</source>
        <translation>Una cifra</translation>
    </message>
    <message>
        <source>The last exercises</source>
        <translation>Los últimos ejercicios</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Ejercicio</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Exercises solved: %1</source>
        <translation>Ejercicios resueltos: %1</translation>
    </message>
    <message>
        <source>Product digits right the first time: %1 of %2</source>
        <translation>Cifras del producto correctas a la primera: %1 de %2</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Wrong
tries</source>
        <translation>Fallos</translation>
    </message>
    <message>
        <source>In
columns</source>
        <translation>Fallos en
columnas</translation>
    </message>
    <message>
        <source>Answer
shown</source>
        <translation>Respuesta
vista</translation>
    </message>
    <message numerus="yes">
        <source>Typical time per exercise: %n second(s)</source>
        <translation><numerusform>Tiempo típico por ejercicio: %n segundo</numerusform><numerusform>Tiempo típico por ejercicio: %n segundos</numerusform></translation>
    </message>
    <message>
        <source>Typical time per exercise: none yet</source>
        <translation>Tiempo típico por ejercicio: todavía ninguno</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progreso de %1</translation>
    </message>
    <message>
        <source>What you have mastered, by multiplier and step</source>
        <translation>Lo que ya dominas, por multiplicador y paso</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>This session: right the first time, by multiplier</source>
        <translation>Esta sesión: correctas a la primera, por multiplicador</translation>
    </message>
    <message>
        <source>This session: right the first time, by step</source>
        <translation>Esta sesión: correctas a la primera, por paso</translation>
    </message>
    <message>
        <source>This session</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>All days</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: never in an exercise</source>
        <translation>%1: no aparece en ningún ejercicio</translation>
    </message>
    <message>
        <source>%1: not tried yet</source>
        <translation>%1: todavía sin practicar</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1: %2% learned, mastered</source>
        <translation>%1: aprendido al %2 %, dominado</translation>
    </message>
    <message>
        <source>%1: %2% learned</source>
        <translation>%1: aprendido al %2 %</translation>
    </message>
    <message>
        <source>d MMM</source>
        <comment>a day in the list</comment>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Exercises solved each day, the last %1 days</source>
        <translation>Ejercicios resueltos cada día, en los últimos %1 días</translation>
    </message>
    <message>
        <source>First
step</source>
        <translation>Primer
paso</translation>
    </message>
    <message>
        <source>Middle
steps</source>
        <translation>Pasos
intermedios</translation>
    </message>
    <message>
        <source>Last
step</source>
        <translation>Último
paso</translation>
    </message>
    <message>
        <source>One
digit</source>
        <translation>Una
cifra</translation>
    </message>
    <message>
        <source>d MMM yyyy</source>
        <comment>a day of another year</comment>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>RateChart</name>
    <message>
        <source>%1: no digits yet</source>
        <translation>%1: todavía ninguna cifra</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right the first time</source>
        <translation>%1: %2 de %3 correctas a la primera</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>Your exercises cannot be kept on this computer just now; they are kept until the tutor closes.</source>
        <translation>Tus ejercicios no se pueden guardar ahora en este ordenador; se conservan hasta que cierres el programa.</translation>
    </message>
    <message>
        <source>Your record was written by a newer version of the tutor; it is kept in %1, and a new record begins.</source>
        <translation>Tu registro lo escribió una versión más nueva del programa; se guarda en %1 y empieza un registro nuevo.</translation>
    </message>
    <message>
        <source>Your record was damaged; it is kept in %1, and a new record begins.</source>
        <translation>Tu registro estaba dañado; se guarda en %1 y empieza un registro nuevo.</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>First step:</source>
        <translation>Primer paso:</translation>
    </message>
    <message>
        <source>Middle steps:</source>
        <translation>Pasos intermedios:</translation>
    </message>
    <message>
        <source>Last step:</source>
        <translation>Último paso:</translation>
    </message>
    <message>
        <source>Do this to the left-hand number as well.</source>
        <translation>Haz lo mismo con la cifra que está más a la izquierda.</translation>
    </message>
    <message>
        <source>Rule for Zero:</source>
        <translation>Para multiplicar por 0:</translation>
    </message>
    <message>
        <source>Zero times any number is Zero!</source>
        <translation>¡Cero por cualquier número es cero!</translation>
    </message>
    <message>
        <source>Rule for One:</source>
        <translation>Para multiplicar por 1:</translation>
    </message>
    <message>
        <source>Simply copy down the number unchanged!</source>
        <translation>¡Simplemente copia el número sin cambiarlo!</translation>
    </message>
    <message>
        <source>Rule for Two:</source>
        <translation>Para multiplicar por 2:</translation>
    </message>
    <message>
        <source>Add each digit of the multiplicand to itself. Add "carried tens". Write down the result.</source>
        <translation>Suma cada cifra del multiplicando consigo misma. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Three:</source>
        <translation>Para multiplicar por 3:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>A DIEZ réstale la cifra de las unidades del multiplicando (la de más a la derecha). Duplica el resultado. Si esa cifra es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take HALF the last number and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Toma la MITAD de la cifra que está más a la izquierda, sin el resto, y réstale DOS. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Four:</source>
        <translation>Para multiplicar por 4:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. If the original number is Odd, add FIVE. Write down the result.</source>
        <translation>A DIEZ réstale la cifra de las unidades del multiplicando (la de más a la derecha). Si esa cifra es impar, suma CINCO. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Do this to the last number. Add carried tens. Write down the result.</source>
        <translation>A NUEVE réstale cada cifra. Suma la MITAD de la cifra de la derecha, sin el resto. Si la cifra es impar, suma CINCO. Haz lo mismo con la cifra que está más a la izquierda. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take HALF of the left-hand number, and subtract ONE. Add "carried tens". Write down the result.</source>
        <translation>Toma la MITAD de la cifra que está más a la izquierda, sin el resto, y réstale UNO. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Five:</source>
        <translation>Para multiplicar por 5:</translation>
    </message>
    <message>
        <source>Just LOOK at the number to see if it is Odd or Even.</source>
        <translation>Solo MIRA la cifra para ver si es impar o par.</translation>
    </message>
    <message>
        <source>If the original number is even, say ZERO, but if the original number is Odd, say FIVE.</source>
        <translation>Si la cifra es par, di CERO; pero si es impar, di CINCO.</translation>
    </message>
    <message>
        <source>Add HALF of the neighbor without the fractions. Write down the result</source>
        <translation>Suma la MITAD de la cifra de la derecha, sin el resto. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Interestingly, there will never be "carried tens" in this rule.</source>
        <translation>Curiosamente, con esta regla nunca habrá «llevadas».</translation>
    </message>
    <message>
        <source>Rule for Six:</source>
        <translation>Para multiplicar por 6:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn. Add HALF the neighbor.</source>
        <translation>Toma una por una cada cifra del multiplicando, de derecha a izquierda. Suma la MITAD de la cifra de la derecha, sin el resto.</translation>
    </message>
    <message>
        <source>If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Si la cifra es impar, suma CINCO. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Seven:</source>
        <translation>Para multiplicar por 7:</translation>
    </message>
    <message>
        <source>Take each number of the multiplicand in turn.</source>
        <translation>Toma una por una cada cifra del multiplicando, de derecha a izquierda.</translation>
    </message>
    <message>
        <source>Double it. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Write down the result.</source>
        <translation>Duplícala. Suma la MITAD de la cifra de la derecha, sin el resto. Si la cifra es impar, suma CINCO. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Eight:</source>
        <translation>Para multiplicar por 8:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Double the result. Write down the result.</source>
        <translation>A DIEZ réstale la cifra de las unidades del multiplicando (la de más a la derecha). Duplica el resultado. Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each following number from NINE. Double the result. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>A NUEVE réstale cada cifra siguiente. Duplica el resultado. Suma ENTERA la cifra de la derecha. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take the left-hand number, and reduce it by TWO. Add "carried tens". Write down the result.</source>
        <translation>Toma la cifra que está más a la izquierda y réstale DOS. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Rule for Nine:</source>
        <translation>Para multiplicar por 9:</translation>
    </message>
    <message>
        <source>Subtract the first number of the multiplicand from TEN. Write down the result.</source>
        <translation>A DIEZ réstale la cifra de las unidades del multiplicando (la de más a la derecha). Escribe el resultado.</translation>
    </message>
    <message>
        <source>Take the left hand number and reduce it by ONE. Add "carried tens". Write down the result.</source>
        <translation>Toma la cifra que está más a la izquierda y réstale UNO. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
    <message>
        <source>Subtract each middle number from NINE. Double the result. Add HALF the neighbor without the fractions. If the original number is Odd, add FIVE. Add "carried tens". Do this to the last number of the multiplicand.</source>
        <translation>A NUEVE réstale cada cifra del medio. Duplica el resultado. Suma la MITAD de la cifra de la derecha, sin el resto. Si la cifra es impar, suma CINCO. Suma las «llevadas». Haz lo mismo con la cifra que está más a la izquierda del multiplicando.</translation>
    </message>
    <message>
        <source>Subtract each number from NINE. Add the WHOLE neighbor. Add "carried tens". Write down the result.</source>
        <translation>A NUEVE réstale cada cifra. Suma ENTERA la cifra de la derecha. Suma las «llevadas». Escribe el resultado.</translation>
    </message>
</context>
<context>
    <name>Server</name>
    <message>
        <source>The class's server does not let this computer in (%1); your exercises are kept on this computer.</source>
        <translation>El servidor de la clase no deja entrar a este ordenador (%1); tus ejercicios se guardan en este ordenador.</translation>
    </message>
    <message>
        <source>This computer lacks Qt's PostgreSQL driver (the Debian package libqt6sql6-psql); your exercises are kept on this computer.</source>
        <translation>A este ordenador le falta el controlador PostgreSQL de Qt (el paquete Debian libqt6sql6-psql); tus ejercicios se guardan en este ordenador.</translation>
    </message>
</context>
<context>
    <name>TeacherWindow</name>
    <message>
        <source>Class Progress</source>
        <translation>Progreso de la clase</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Clase</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>&amp;Save Class Progress...</source>
        <translation>&amp;Guardar el progreso de la clase...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Pupils who worked this week, since %1:</source>
        <translation>&amp;Alumnos que han trabajado esta semana, desde el %1:</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Exercises This Week</source>
        <translation>Ejercicios esta semana</translation>
    </message>
    <message>
        <source>Last Seen</source>
        <translation>Visto por última vez</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Dominado</translation>
    </message>
    <message>
        <source>The class's server cannot be reached just now; Refresh tries again.</source>
        <translation>El servidor de la clase no responde ahora; Actualizar lo intenta de nuevo.</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>%1 of %2 rules</source>
        <translation>%1 de %2 reglas</translation>
    </message>
    <message>
        <source>%1 has mastered %2 of the %3 rules (a multiplier at a kind of step).</source>
        <translation>%1 domina %2 de las %3 reglas (un multiplicador en un tipo de paso).</translation>
    </message>
    <message>
        <source>%1, %2: Progress</source>
        <translation>%1, %2: progreso</translation>
    </message>
    <message>
        <source>class</source>
        <translation>clase</translation>
    </message>
    <message>
        <source>pupil</source>
        <translation>alumno</translation>
    </message>
    <message>
        <source>exercises this week</source>
        <translation>ejercicios esta semana</translation>
    </message>
    <message>
        <source>exercises in all</source>
        <translation>ejercicios en total</translation>
    </message>
    <message>
        <source>right the first time (%)</source>
        <translation>bien a la primera (%)</translation>
    </message>
    <message>
        <source>rules mastered</source>
        <translation>reglas dominadas</translation>
    </message>
    <message>
        <source>last seen</source>
        <translation>visto por última vez</translation>
    </message>
    <message>
        <source>Save Class Progress</source>
        <translation>Guardar el progreso de la clase</translation>
    </message>
    <message>
        <source>class-progress.csv</source>
        <translation>progreso-clase.csv</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The class's progress could not be saved in %1; please choose another place.</source>
        <translation>No se ha podido guardar el progreso de la clase en %1; elija otro lugar, por favor.</translation>
    </message>
    <message>
        <source>Class Se&amp;ttings...</source>
        <translation>Ajus&amp;tes de la clase...</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>A tutor for the Brenvola method of speed multiplication.</source>
        <translation>Un programa para aprender el método Brenvola de multiplicación rápida.</translation>
    </message>
    <message>
        <source>Sets the exercises of the Practice menu from &lt;number&gt;, so that a run can be repeated.</source>
        <translation>Fija los ejercicios del menú Práctica a partir de &lt;número&gt;, para poder repetir una sesión.</translation>
    </message>
    <message>
        <source>number</source>
        <translation>número</translation>
    </message>
    <message>
        <source>The seed must be a whole number from 0 up.</source>
        <translation>La semilla debe ser un número entero a partir de 0.</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Keeps the exercises as those of the pupil &lt;name&gt;, who is added if new.</source>
        <translation>Guarda los ejercicios a nombre de &lt;name&gt;, que se añade si es nuevo.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>Keeps the record on this computer (sqlite, the default) or sends it on to the class's PostgreSQL server, which libpq's settings name (postgresql).</source>
        <translation>Guarda los ejercicios en este ordenador (sqlite, por defecto) o los envía también al servidor PostgreSQL de la clase, que indican los ajustes de libpq (postgresql).</translation>
    </message>
    <message>
        <source>kind</source>
        <translation>tipo</translation>
    </message>
    <message>
        <source>The database is sqlite or postgresql, not %1.</source>
        <translation>La base de datos es sqlite o postgresql, no %1.</translation>
    </message>
    <message>
        <source>Opens the teacher's view of the class's record on the PostgreSQL server, connected as the teacher's role through libpq's settings.</source>
        <translation>Abre la vista del docente de los ejercicios de la clase en el servidor PostgreSQL, conectado con el rol del docente que indican los ajustes de libpq.</translation>
    </message>
</context>
<context>
    <name>ui::Form</name>
    <message>
        <source>Something went wrong, but the program can go on.</source>
        <translation>Algo ha salido mal, pero el programa puede seguir.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
</TS>
